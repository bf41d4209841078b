#pragma once

namespace Ostrand::Core {

/// Spares a dense screen's pixels: the world is drawn at no more than the target density, down to half size. The
/// game leaves it to the cheat page: drawn smaller, a frame costs more on the software renderer, not less (at 0.75,
/// 27 ms of processor time against 22), and laying it over the screen without blending did not change that.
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
