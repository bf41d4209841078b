/*
 * Finds entities by name or path ending, and runs a check over them for the conditions.
 */
#include "tools/playtest/Entities.h"

#include "engine/Core/Text/Text.h"

namespace Playtest {

using namespace Engine;

bool IsCalled(const Entity& entity, std::string_view name) {
    // The added slashes keep matches to whole names: "Card/Close" fits the path "Menu/Card/Close",
    // but "ard/Close" does not. The name is compared first, which spares building most paths.
    return name.ends_with(entity.Name()) && ("/" + entity.Path()).ends_with(fmt::format("/{}", name));
}

std::vector<Ref<Entity>> EntitiesCalled(std::string_view name, EInclude include) {
    std::vector<Ref<Entity>> entities = Scenes::Entities(include);
    std::erase_if(entities, [&](const Ref<Entity>& entity) { return !IsCalled(*entity, name); });
    return entities;
}

Finding AnyCalled(std::string_view name, EInclude include, const std::function<Finding(const Entity&)>& check) {
    std::vector<std::string> seen;
    for (const Ref<Entity>& entity : EntitiesCalled(name, include)) {
        const Finding finding = check(*entity);
        seen.push_back(fmt::format("{} {}", entity->Path(), finding.seen));
        // Later entities are not checked, and the message names only the one that fits.
        if (finding.holds) return {true, seen.back()};
    }
    if (!seen.empty()) return {false, Text::Join(seen, "; ")};
    return {false, fmt::format("no {}entity is called {}", include == EInclude::Active ? "active " : "", name)};
}

float HeadingOf(const Entity& entity) {
    return entity.GetTransform().Euler().y;
}

}
