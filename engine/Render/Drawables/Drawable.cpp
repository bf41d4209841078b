#include "engine/Render/Drawables/Drawable.h"

namespace Engine {

ENGINE_TYPE(Drawable, Component);

namespace {

/// One that stops leaves a gap, so that unloading a level does not shift the list once for each.
struct RunningDrawables {
    std::vector<Ref<Drawable>> list;
    size_t gaps = 0;
    uint64_t enablings = 0;
};

Global<RunningDrawables> runningDrawables;

}

const std::vector<Ref<Drawable>>& Drawable::All() {
    auto& [list, gaps, enablings] = *runningDrawables;
    if (std::exchange(gaps, 0) == 0) return list;
    std::erase_if(list, [](const Ref<Drawable>& drawable) { return !drawable; });
    for (size_t i = 0; i < list.size(); ++i) list[i]->_place = i;
    return list;
}

uint64_t Drawable::Enablings() {
    return runningDrawables->enablings;
}

void Drawable::OnEnable() {
    _enabledAt = ++runningDrawables->enablings;
    // Nobody else closes the gaps of a game that is not drawn.
    if (runningDrawables->gaps > runningDrawables->list.size() / 2) All();
    _place = runningDrawables->list.size();
    runningDrawables->list.push_back(this);
}

void Drawable::OnDisable() {
    runningDrawables->list[_place] = nullptr;
    ++runningDrawables->gaps;
}

}
