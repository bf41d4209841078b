/*
 * Answers the guards' questions about the cat and the level, and passes their orders on, by
 * looking up the player or the game controller afresh on each call. Nothing is cached, so a cat or
 * controller that comes or goes is noticed at the next call. When the one needed is missing,
 * queries give null, zero, false or a default mask, and orders do nothing.
 */
#pragma once

#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/PoliceWorld.h"

namespace Ostrand::Game {

/// The level as guards see it: the cat through `Player::Instance` and the layers and feedback of the game controller.
/// The game controller keeps one and registers it with `PoliceWorld::Register` when it is created.
template <class TheCat = Player, class Controller = GameController>
class LevelPoliceWorld final : public Engine::Object, public IPoliceWorld {
public:
    Engine::Ref<Engine::Entity> Cat() const override {
        const Engine::Ref<TheCat> cat = TheCat::Instance();
        return cat ? Engine::Ref<Engine::Entity>(cat->GetEntity()) : nullptr;
    }
    // Zero also stands for no cat, so a caller that must tell this from a cat at the origin has to
    // check `Cat`.
    Engine::Vec3 CatPosition() const override {
        const Engine::Ref<TheCat> cat = TheCat::Instance();
        return cat ? cat->Position() : Engine::Vec3(0);
    }
    bool IsCatBig() const override {
        return WithCat([](TheCat& cat) { return cat.IsBig(); });
    }
    bool IsCatHidden() const override {
        return WithCat([](TheCat& cat) { return cat.IsCurrentlyHidingInBox() || cat.IsInsideCabinet(); });
    }
    bool IsLevelRunningNormally() const override {
        const Engine::Ref<Controller> controller = Controller::Instance();
        return controller && controller->IsLevelRunningNormally();
    }
    Engine::LayerMask VisionLayers() const override {
        const Engine::Ref<Controller> controller = Controller::Instance();
        return controller ? controller->PoliceVisionLayerMask() : Engine::LayerMask{};
    }
    Engine::LayerMask DetectionLayers() const override {
        const Engine::Ref<Controller> controller = Controller::Instance();
        return controller ? controller->PoliceDetectionLayerMask() : Engine::LayerMask{};
    }
    void CatchCat(Police& guard) override {
        // The comma makes the lambda yield true after the call, because `WithCat` needs a result
        // it can test; here that result is dropped.
        WithCat([&](TheCat& cat) { return cat.SetCaught(guard), true; });
    }
    void PauseCat() override {
        WithCat([](TheCat& cat) { return cat.PausePlayerMovement(), true; });
    }
    void ResumeCat() override {
        WithCat([](TheCat& cat) { return cat.ResumePlayerMovement(), true; });
    }
    void PlayElectricShockFeedback() override {
        if (const Engine::Ref<Controller> controller = Controller::Instance()) controller->PlayElectricShockFeedback();
    }

private:
    // With no cat, `&&` stops before `use` is called and the answer is false, so a missing cat
    // counts as neither big nor hidden.
    bool WithCat(auto use) const {
        const Engine::Ref<TheCat> cat = TheCat::Instance();
        return cat && use(*cat);
    }
};

}
