#pragma once

#include "engine/Render/Effects/Ribbon.h"

namespace Engine {

/// A streak behind its entity, which starts there and ends where the entity was `seconds` ago. Disabling clears it.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// For after a jump from one place to another.
    void Clear() { _strokes.clear(); }
    /// Of all that is left of it.
    float Length() const;
    void Draw(DrawList& list) const override;

    /// While this is off, what was laid fades as usual, and the next stretch is not joined to it.
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    /// An unbroken stretch, the oldest mark first. The last moves along with the entity.
    using Stroke = std::vector<Mark>;

    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void Extend();
    void Shorten(Stroke& stroke) const;

    float seconds = 0.5f;
    /// The distance between its corners.
    float spacing = 0.15f;
    std::vector<Stroke> _strokes;
    bool _wasEmitting = false;
};

}
