#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Core {

struct AmbientLightingSettings {
    static void Describe(Engine::TypeBuilder<AmbientLightingSettings>& type);
    bool operator==(const AmbientLightingSettings&) const = default;

    Engine::Color skyColor{0, 0, 0};
    Engine::Color equatorColor{0, 0, 0};
    Engine::Color groundColor{0, 0, 0};
    float intensity = 1;
};

struct SunSettings {
    static void Describe(Engine::TypeBuilder<SunSettings>& type);
    bool operator==(const SunSettings&) const = default;

    Engine::Color sunColor{1, 1, 1};
    float intensity = 1;
    Engine::Vec3 rotation{0}; ///< Euler angles, from 0 to 360.
};

struct LightingSettings {
    static void Describe(Engine::TypeBuilder<LightingSettings>& type);
    /// The light of the scene as it is now.
    static LightingSettings CopyCurrent();

    /// Lays this ambient light over the scenes' own, which stay as they are, and leaves their sun alone.
    void Apply() const;
    /// Takes the laid light away, so that the scenes' own counts again.
    static void Lift();
    bool operator==(const LightingSettings&) const = default;

    AmbientLightingSettings ambient;
    SunSettings sun;
};

}
