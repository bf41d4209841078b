/*
 * Carries light settings between content, the scene and the engine's ambient overlay.
 * `CopyCurrent` reads the present ambient light and sun, `Apply` lays only the ambient part over
 * the scene, and `Lift` removes it.
 */
#include "game/Systems/Lighting/LightingSettings.h"

#include "engine/Render/Lighting.h"

namespace Ostrand::Core {

using namespace Engine;

void AmbientLightingSettings::Describe(TypeBuilder<AmbientLightingSettings>& type) {
    type.Field("skyColor", &AmbientLightingSettings::skyColor)
        .Field("equatorColor", &AmbientLightingSettings::equatorColor)
        .Field("groundColor", &AmbientLightingSettings::groundColor)
        .Field("intensity", &AmbientLightingSettings::intensity);
}

void SunSettings::Describe(TypeBuilder<SunSettings>& type) {
    type.Field("sunColor", &SunSettings::sunColor)
        .Field("intensity", &SunSettings::intensity)
        .Field("rotation", &SunSettings::rotation);
}

void LightingSettings::Describe(TypeBuilder<LightingSettings>& type) {
    type.Field("ambient", &LightingSettings::ambient).Field("sun", &LightingSettings::sun);
}

LightingSettings LightingSettings::CopyCurrent() {
    const AmbientLight& light = Lighting::Ambient();
    const Sunlight& sunlight = Lighting::Sun();
    // The braces fill members in the order of their declaration, so reordering the colours in the
    // struct would swap them unnoticed. The angles go through a rotation and back to land between
    // 0 and 360: a turn of -30 about one axis comes out as 330.
    return {{light.sky, light.equator, light.ground, light.intensity},
            {sunlight.color, sunlight.intensity, Math::ToEuler(Math::FromEuler(sunlight.rotation))}};
}

void LightingSettings::Apply() const {
    Lighting::OverlayAmbient({ambient.skyColor, ambient.equatorColor, ambient.groundColor, ambient.intensity});
}

void LightingSettings::Lift() {
    Lighting::LiftAmbientOverlay();
}

}
