#pragma once

#include "engine/Core/Text/Json.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {

/// One of up to 32 groups of entities, by which physics and cameras choose. content/Layers.yaml names them.
struct Layer {
    uint8_t index = 0; ///< 0 is "Default".

    /// Names the layers after "Default", in order.
    static void Declare(std::vector<std::string> names);
    /// Throws `DataError` for a name that was not declared.
    static Layer Named(std::string_view name, SourceLine where = {});

    std::string Name() const;
    void Read(const Json& from);
    Json Write() const { return Name(); }
    bool operator==(const Layer&) const = default;
};

/// A set of layers, written as a list of names or as "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<Layer> layers);

    bool Contains(Layer layer) const { return (bits >> layer.index) & 1; }
    void Read(const Json& from);
    Json Write() const;
    bool operator==(const LayerMask&) const = default;
};

}
