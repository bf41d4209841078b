/*
 * Binds the system that a creator makes, and keeps the reference for `GetSystem`; a second
 * activation replaces it.
 */
#include "framework/Systems/ASystemCreator.h"

namespace Velmor::Systems {

using namespace Engine;

ENGINE_TYPE(ASystemConfig, Asset, ISystemConfig);
ENGINE_TYPE(ASystemCreator, Asset);

void ASystemCreator::Activate() {
    _system = SystemProvider::Bind(CreateSystem());
}

}
