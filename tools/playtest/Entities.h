#pragma once

#include "engine/Scene/Scene.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

/// Whether `name` is the entity's name or the end of its path, such as "Card/Close".
bool IsCalled(const Engine::Entity& entity, std::string_view name);
/// Every entity that is called so, in the order of the scenes.
std::vector<Engine::Ref<Engine::Entity>> EntitiesCalled(std::string_view name,
                                                        Engine::EInclude include = Engine::EInclude::Active);
/// Holds if `check` does for one of the entities called so. What `check` has seen is put after the entity's path.
Finding AnyCalled(std::string_view name, Engine::EInclude include,
                  const std::function<Finding(const Engine::Entity&)>& check);

/// In degrees from 0 up to 360, clockwise from z as seen from above.
float HeadingOf(const Engine::Entity& entity);

}
