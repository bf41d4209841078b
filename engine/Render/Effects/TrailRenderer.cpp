/*
 * Records where the entity has been as strokes of timed marks, and draws each as a ribbon from
 * newest to oldest. Step adds the present place, drops the strokes that have wholly aged out, then
 * trims the others. That order matters: Shorten stops only at a mark younger than `seconds`.
 */
#include "engine/Render/Effects/TrailRenderer.h"

#include "engine/Scene/Loop.h"

namespace Engine {

ENGINE_TYPE(TrailRenderer, Ribbon);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("emitting", &TrailRenderer::emitting)
        .Field("seconds", &TrailRenderer::seconds)
        .Field("spacing", &TrailRenderer::spacing)
        .Method("Clear", &TrailRenderer::Clear);
}

float TrailRenderer::Length() const {
    float length = 0;
    for (const Stroke& stroke : _strokes)
        for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1].position, stroke[i].position);
    return length;
}

void TrailRenderer::Draw(DrawList& list) const {
    for (const Stroke& stroke : _strokes) {
        std::vector<Knot> knots;
        // Equal neighbours are skipped, as they give the ribbon no direction; a stroke that has
        // not moved yields one knot and draws nothing.
        for (auto mark = stroke.rbegin(); mark != stroke.rend(); ++mark)
            if (knots.empty() || mark->position != knots.back().position)
                knots.push_back({mark->position, static_cast<float>(Time::Now() - mark->time) / seconds});
        DrawThrough(knots, list);
    }
}

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    Loop::On(EPhase::Effects).SubscribeWhileEnabled(this, &TrailRenderer::Step);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::Step() {
    if (emitting) Extend();
    _wasEmitting = emitting;
    std::erase_if(_strokes, [&](const Stroke& stroke) { return stroke.back().time <= Time::Now() - seconds; });
    for (Stroke& stroke : _strokes) Shorten(stroke);
}

void TrailRenderer::Extend() {
    const Mark here{GetTransform().Position(), Time::Now()};
    if (!_wasEmitting || _strokes.empty()) return _strokes.push_back({here, here});

    Stroke& stroke = _strokes.back();
    // A resting entity does not renew its last mark, so its trail still ages away.
    if (here.position == stroke.back().position) return;
    stroke.back() = here;
    // With a spacing of 0.15 and the last corner at 0, a move to 0.1 only shifts the end; one to
    // 0.16 leaves a corner there and adds a new end.
    if (glm::distance(stroke[stroke.size() - 2].position, here.position) >= spacing) stroke.push_back(here);
}

void TrailRenderer::Shorten(Stroke& stroke) const {
    const double oldest = Time::Now() - seconds;
    while (stroke[1].time <= oldest) stroke.erase(stroke.begin());
    if (stroke[0].time >= oldest) return;
    // With the limit at 9.5 and marks at 9.4 and 9.6, t is 0.5 and the tail moves halfway along.
    const auto t = static_cast<float>((oldest - stroke[0].time) / (stroke[1].time - stroke[0].time));
    stroke[0] = {Math::Lerp(stroke[0].position, stroke[1].position, t), oldest};
}

}
