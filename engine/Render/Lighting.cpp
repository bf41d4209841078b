/*
 * Keeps the enabled lightings in a list and answers which ambient light and sun count now: for the
 * ambient an overlay comes first, then for both the last in the list, then the defaults. The
 * references returned are to the stored values themselves, so writing through them changes
 * whichever source counts.
 */
#include "engine/Render/Lighting.h"

#include <optional>

namespace Engine {

ENGINE_TYPE(Lighting, Component);

namespace {

Global<std::vector<Ref<Lighting>>> runningLightings;
Global<AmbientLight> defaultAmbient;
Global<std::optional<AmbientLight>> ambientOverlay;
Global<Sunlight> defaultSun;

}

void AmbientLight::Describe(TypeBuilder<AmbientLight>& type) {
    type.Field("sky", &AmbientLight::sky)
        .Field("equator", &AmbientLight::equator)
        .Field("ground", &AmbientLight::ground)
        .Field("intensity", &AmbientLight::intensity);
}

void Sunlight::Describe(TypeBuilder<Sunlight>& type) {
    type.Field("color", &Sunlight::color)
        .Field("intensity", &Sunlight::intensity)
        .Field("rotation", &Sunlight::rotation);
}

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("ambient", &Lighting::ambient).Field("sun", &Lighting::sun);
}

AmbientLight& Lighting::Ambient() {
    if (*ambientOverlay) return **ambientOverlay;
    return runningLightings->empty() ? *defaultAmbient : runningLightings->back()->ambient;
}

void Lighting::OverlayAmbient(const AmbientLight& ambient) {
    *ambientOverlay = ambient;
}

void Lighting::LiftAmbientOverlay() {
    ambientOverlay->reset();
}

Sunlight& Lighting::Sun() {
    return runningLightings->empty() ? *defaultSun : runningLightings->back()->sun;
}

void Lighting::OnEnable() {
    runningLightings->push_back(this);
}

void Lighting::OnDisable() {
    // It may leave from anywhere in the list: with A, B and C enabled in turn, disabling B keeps C
    // in charge, and disabling C then gives A.
    std::erase(*runningLightings, this);
}

}
