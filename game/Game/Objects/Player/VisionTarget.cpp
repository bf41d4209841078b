/*
 * Registers the vision target type with the engine, describing no fields.
 */
#include "game/Game/Objects/Player/VisionTarget.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(VisionTarget, Component);

void VisionTarget::Describe(TypeBuilder<VisionTarget>& /*type*/) {}

}
