#pragma once

#include "engine/Scene/Entity.h"
#include "engine/Scene/Layer.h"

namespace Ostrand::Game {

class Police;

/// What a guard needs of the level around it: the cat, the level's state, the layers that sight meets and the
/// feedback of a shock. The level registers one; without it a guard sees no cat.
class IPoliceWorld {
public:
    virtual ~IPoliceWorld() = default;

    /// The cat's root entity, empty while there is none.
    virtual Engine::Ref<Engine::Entity> Cat() const = 0;
    virtual Engine::Vec3 CatPosition() const = 0;
    virtual bool IsCatBig() const = 0;
    /// In its box or inside a cabinet.
    virtual bool IsCatHidden() const = 0;
    virtual bool IsLevelRunningNormally() const = 0;
    /// What cuts a drawn cone.
    virtual Engine::LayerMask VisionLayers() const = 0;
    /// What a guard's look at the cat meets.
    virtual Engine::LayerMask DetectionLayers() const = 0;

    virtual void CatchCat(Police& guard) = 0;
    virtual void PauseCat() = 0;
    virtual void ResumeCat() = 0;
    virtual void PlayElectricShockFeedback() = 0;
};

struct PoliceWorld {
    /// The world registered last, while it lives; otherwise one without a cat.
    static IPoliceWorld& Current();
    /// The world must derive from `Object`; it stops counting when it is destroyed.
    static void Register(IPoliceWorld& world);
    static void Unregister(const IPoliceWorld& world);
};

/// Stands in for the level in scenes that have no game controller, such as a yard to try guards in: a cat that is
/// just an entity, and the layers of the level.
class PoliceStandInWorld final : public Engine::Component, public IPoliceWorld {
public:
    static void Describe(Engine::TypeBuilder<PoliceStandInWorld>& type);

    Engine::Ref<Engine::Entity> Cat() const override { return cat; }
    Engine::Vec3 CatPosition() const override;
    bool IsCatBig() const override { return isCatBig; }
    bool IsCatHidden() const override { return isCatHidden; }
    bool IsLevelRunningNormally() const override { return isLevelRunning; }
    Engine::LayerMask VisionLayers() const override { return visionLayers; }
    Engine::LayerMask DetectionLayers() const override { return detectionLayers; }
    void CatchCat(Police& guard) override;
    void PauseCat() override {}
    void ResumeCat() override {}
    void PlayElectricShockFeedback() override {}

private:
    void OnEnable() override { PoliceWorld::Register(*this); }
    void OnDisable() override { PoliceWorld::Unregister(*this); }

    Engine::Ref<Engine::Entity> cat;
    Engine::LayerMask visionLayers;
    Engine::LayerMask detectionLayers;
    bool isCatBig = false;
    bool isCatHidden = false;
    bool isLevelRunning = true;
};

}
