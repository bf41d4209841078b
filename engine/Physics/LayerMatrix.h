#pragma once

#include "engine/Content/Asset.h"
#include "engine/Scene/Layer.h"

namespace Engine {

/// Which layers collide and set off each other's triggers: all of them, but for the pairs that it keeps apart.
class LayerMatrix final : public Asset {
public:
    /// Where physics looks for the one that it follows.
    static constexpr std::string_view ContentPath = "LayerMatrix";

    static void Describe(TypeBuilder<LayerMatrix>& type);

    LayerMask MetBy(Layer layer) const { return {~_apart[layer.index]}; }

    void OnFieldsChanged() override;

private:
    void KeepApart(Layer layer, LayerMask others);

    OrderedMap<Layer, LayerMask> ignores;   ///< A layer, and those that it passes through.
    OrderedMap<Layer, LayerMask> meetsOnly; ///< A layer, and the only ones that it does not.
    std::array<uint32_t, 32> _apart{};
};

}
