#pragma once

namespace Velmor::Systems {

/// The logic of one feature, made at start-up and kept until shutdown. A system is also an `Engine::Object`.
class ISystem {
public:
    virtual ~ISystem() = default;

    /// Runs once, when every creator of `SystemModule` has bound its system; never for a system bound after that.
    virtual void Setup() {}
    /// The registry never calls this.
    virtual void Dispose() {}
};

/// Marks an asset that holds a system's tunables.
class ISystemConfig {
public:
    virtual ~ISystemConfig() = default;
};

}
