/*
 * Declares the zone invitation as both a UI panel and a queueable action. A queue starts it
 * through StartAction, which simply forwards to ShowPanel, so showing it directly gives the same
 * result.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::ChallengeLevels {

/// The invitation to a zone that the player has just reached, before a main level starts.
class ClUIGroupPlayChallengeLevel final : public UI::UIGroup, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<ClUIGroupPlayChallengeLevel>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    void StartAction() override { ShowPanel(); }
    void ShowPanel();

    // Not owned, and may be null. Set it together with ZoneIndex before the panel is shown, and
    // keep the data alive until ShowPanel has read it.
    const CLZoneData* ZoneData = nullptr;
    int ZoneIndex = 0;

private:
    void OnCreate() override;
    void Accept();
    void Dismiss();

    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> noThanksButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<Engine::Entity> zoneImageParent;
    Engine::Ref<Engine::Entity> foreshadowParent;
    Engine::Ref<Engine::Label> zoneName;
    Engine::Ref<Engine::Label> infoText;
    Engine::Ref<Engine::Image> zoneImage;
};

}
