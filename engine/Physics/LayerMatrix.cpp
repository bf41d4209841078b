/*
 * Turns the two authored maps into one table of bits that reads the same from either layer of a
 * pair. It is cleared first, because `KeepApart` can only add bits.
 */
#include "engine/Physics/LayerMatrix.h"

namespace Engine {

ENGINE_TYPE(LayerMatrix, Asset);

void LayerMatrix::Describe(TypeBuilder<LayerMatrix>& type) {
    type.Field("ignores", &LayerMatrix::ignores).Field("meetsOnly", &LayerMatrix::meetsOnly);
}

void LayerMatrix::OnFieldsChanged() {
    _apart = {};
    for (const auto& [layer, others] : ignores) KeepApart(layer, others);
    // A layer that meets only layer 3 is kept apart from the other 31, its own included unless
    // listed.
    for (const auto& [layer, others] : meetsOnly) KeepApart(layer, {~others.bits});
}

void LayerMatrix::KeepApart(Layer layer, LayerMask others) {
    _apart[layer.index] |= others.bits;
    for (uint8_t other = 0; other < _apart.size(); ++other)
        if (others.Contains({other})) _apart[other] |= 1u << layer.index;
}

}
