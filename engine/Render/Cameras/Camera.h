#pragma once

#include "engine/Core/Math/Ray.h"
#include "engine/Render/Assets/Texture.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// How much a camera takes in.
struct Lens {
    static void Describe(TypeBuilder<Lens>& type);
    static Lens Lerp(const Lens& from, const Lens& to, float t);

    /// Half the width and height of the view at a distance of 1, on a target of that width over height.
    Vec2 Spread(float aspect) const;
    /// Where the middle of the view lies at a distance of 1: off the axis when a tall view grows upwards, or when a
    /// strip covers its right edge.
    Vec2 Middle(float aspect) const;

    /// From top to bottom, in degrees.
    float fieldOfView = 40;
    /// On a target narrower than this width over height, the view grows taller instead of losing its sides.
    float minAspect = 0;
    /// Then it keeps its bottom edge and grows upwards only: what is near keeps its place, and more lies ahead.
    bool growsUp = false;
    /// The share of the target's width, along its right edge, that lies under a strip: the rest frames what a target of
    /// its shape would, about the axis, and the strip shows more beside it.
    float rightCover = 0;
    float near = 0.3f;
    float far = 100;
};

/// Draws what lies along its forward axis onto the screen, or into a texture.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// Those that run, in the order they draw: into textures first, then by `order`.
    static std::vector<Ref<Camera>> All();
    /// The first running camera whose entity has the tag "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    /// Of the texture, or else of the screen, in pixels.
    Vec2 TargetSize() const;
    float Aspect() const { return TargetSize().x / TargetSize().y; }
    Mat4 WorldToClip() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are the same in pixels. The z of
    // either is the distance in front of the camera, and negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;

    Lens lens;
    /// Without one, the camera draws over what earlier cameras have drawn.
    std::optional<Color> background = Color{0, 0, 0};
    LayerMask cullingMask = LayerMask::All();
    Ref<RenderTexture> target;
    int order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
