/*
 * Keeps the process-wide list of layer names and turns names into indices and bit masks and back.
 * A layer's index is its position in that list, so `Declare` has to run before names other than
 * "Default" are looked up.
 */
#include "engine/Scene/Layer.h"

#include "engine/Core/Objects/Global.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

namespace {

// One for each bit of `LayerMask::bits`; "Default" counts as one of them.
constexpr size_t MostLayers = 32;

struct LayerNames {
    std::vector<std::string> list{"Default"};
};

Global<LayerNames> layerNames;

}

void Layer::Declare(std::vector<std::string> names) {
    // Puts "Default" at index 0 wherever it was listed: Water, Default, Enemy become Default 0,
    // Water 1, Enemy 2. The old list stays if there are too many.
    std::erase(names, "Default");
    names.insert(names.begin(), "Default");
    if (names.size() > MostLayers) throw DataError(fmt::format("There can be {} layers at most.", MostLayers));
    layerNames->list = std::move(names);
}

Layer Layer::Named(std::string_view name, SourceLine where) {
    const std::vector<std::string>& names = layerNames->list;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw DataError(fmt::format("There is no layer '{}'. Layers.yaml has: {}.", name, fmt::join(names, ", ")),
                        where);
    return {static_cast<uint8_t>(found - names.begin())};
}

std::string Layer::Name() const {
    // An index without a name gives its number, such as "7" when three layers are declared.
    return index < layerNames->list.size() ? layerNames->list[index] : std::to_string(index);
}

void Layer::Read(const Json& from) {
    *this = Named(from.AsString(), from.where);
}

LayerMask LayerMask::Of(std::initializer_list<Layer> layers) {
    LayerMask mask;
    for (Layer layer : layers) mask.bits |= 1u << layer.index;
    return mask;
}

void LayerMask::Read(const Json& from) {
    if (from == Json("all")) {
        *this = All();
        return;
    }
    bits = 0;
    // A single name counts as a list of one. With Enemy at index 2, the names Default and Enemy
    // give 1 | 4 = 5.
    for (const Json& name : from.IsList() ? from.Items() : std::vector{from})
        bits |= 1u << Layer::Named(name.AsString(), name.where).index;
}

Json LayerMask::Write() const {
    // "all" means all 32 bits, so a mask of just the declared layers is written as a list of
    // names.
    if (*this == All()) return "all";
    Json names = Json::List();
    for (Layer layer; layer.index < layerNames->list.size(); ++layer.index)
        if (Contains(layer)) names.Items().push_back(layer.Write());
    return names;
}

}
