/*
 * Registers `Mask` as a `Widget`; it adds no members of its own.
 */
#include "engine/Ui/Graphics/Mask.h"

namespace Engine {

ENGINE_TYPE(Mask, Widget);

}
