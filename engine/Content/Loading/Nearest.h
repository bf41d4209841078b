#pragma once

#include "engine/Core/Text/Json.h"

#include <fmt/core.h>

namespace Engine {

/// The node called `name` in `level` or, failing that, the fewest steps below it; null when there is none.
/// Two that are equally near are an error in `reference`.
template <class Node>
Node* FindNearest(std::vector<Node*> level, std::string_view name, const Json& reference, auto nameOf,
                  auto childrenOf) {
    while (!level.empty()) {
        Node* match = nullptr;
        for (Node* node : level) {
            if (nameOf(*node) != name) continue;
            if (match) reference.Fail(fmt::format("Several entities are called '{}': add a parent's name.", name));
            match = node;
        }
        if (match) return match;

        std::vector<Node*> below;
        for (Node* node : level)
            for (Node* child : childrenOf(*node)) below.push_back(child);
        level = std::move(below);
    }
    return nullptr;
}

}
