#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class PushableObject;

/// A straight track along its local x that holds one pushable object between its two ends. The track's length is the
/// local x scale of `_scalable`; the object is a child of the rail.
class Rail final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Rail>& type);

    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }

private:
    void OnCreate() override;
    void OnEnable() override { Run(HoldOnTrack()); }
    Engine::Routine HoldOnTrack();
    void PutBackOnTrack();

    Engine::Ref<PushableObject> _relatedObject;
    Engine::Ref<Engine::Transform> _scalable;
    float _startOffset = 0.3f;
    float _endOffset = 0.3f;
    float _minX = 0;
    float _maxX = 0;
};

}
