#pragma once

#include "engine/Core/Math/Math.h"
#include "framework/Core/Providers/BaseProvider.h"

namespace Ostrand::Core {

class IPlayerPositionProvider {
public:
    virtual ~IPlayerPositionProvider() = default;

    virtual Engine::Vec3 Position() const = 0;
    /// Of length 1.
    virtual Engine::Vec3 Forward() const = 0;
};

/// Where the cat is. While there is no cat it provides `Default`, which stands at the origin.
class PlayerPositionProvider final
    : public Velmor::Core::BaseProvider<PlayerPositionProvider, IPlayerPositionProvider> {
public:
    static Engine::Ref<IPlayerPositionProvider> Default() { return *placeholder; }

private:
    struct DefaultPlayerPosition final : Object, IPlayerPositionProvider {
        Engine::Vec3 Position() const override { return Engine::Vec3(0); }
        Engine::Vec3 Forward() const override { return Engine::Axis::Forward; }
    };

    Engine::Ref<IPlayerPositionProvider> GetDefaultData() override { return Default(); }

    static inline Engine::Global<DefaultPlayerPosition> placeholder;
};

}
