/*
 * Makes the abstract component known to the engine, under its singleton base.
 */
#include "game/Core/Actors/GameplayComponent.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(GameplayComponent, Velmor::UISingleton<GameplayComponent>);

}
