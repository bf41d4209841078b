#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// The light that comes from everywhere, by the way that a surface faces: up, sideways or down.
struct AmbientLight {
    static void Describe(TypeBuilder<AmbientLight>& type);

    Color sky{0.61f, 0.64f, 0.71f};
    Color equator{0.71f, 0.67f, 0.71f};
    Color ground{0.86f, 0.74f, 0.68f};
    float intensity = 1;
};

/// The one light with a direction. It wraps softly round what it lights, and casts no shadows.
struct Sunlight {
    static void Describe(TypeBuilder<Sunlight>& type);

    Color color{1, 0.93f, 0.76f};
    float intensity = 0.45f;
    Vec3 rotation{55, 35, 0}; ///< Euler angles; it shines along their forward axis.
};

/// The light of a scene. Of those that run, the one enabled last counts, unless an ambient light is laid over them all.
/// Without any, the defaults do: they show a floor in just its own colour.
class Lighting final : public Component {
public:
    static void Describe(TypeBuilder<Lighting>& type);

    // The light that counts now, to read or to change.
    static AmbientLight& Ambient();
    static Sunlight& Sun();
    /// Lays an ambient light over those of every scene until it is lifted. Theirs stay as they are beneath it, so
    /// lifting it gives back whichever of them counts then.
    static void OverlayAmbient(const AmbientLight& ambient);
    static void LiftAmbientOverlay();

private:
    void OnEnable() override;
    void OnDisable() override;

    AmbientLight ambient;
    Sunlight sun;
};

}
