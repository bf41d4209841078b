#pragma once

namespace Ostrand::Core {

/// Spares a dense screen's pixels: the world is drawn at no more than the target density, down to half size.
class RenderScaleAdjuster {
public:
    static constexpr float DefaultTargetDPI = 260;

    float TargetDPI() const { return _targetDPI; }
    void SetRenderScale(float targetDPI);
    void AdjustRenderScale() const;

private:
    float _targetDPI = DefaultTargetDPI;
};

}
