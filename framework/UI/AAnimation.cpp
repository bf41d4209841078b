/*
 * Registers the abstract animation component with the engine's type system.
 */
#include "framework/UI/AAnimation.h"

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(AAnimation, Component);

}
