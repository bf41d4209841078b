/*
 * Runs the invitation to a challenge zone, worded one way for the first zone and another for later
 * ones. The owner sets ZoneData and ZoneIndex, then ShowPanel fills in the panel, tracks the
 * showing and opens it. Accept and Dismiss each raise a challenge event, track the choice and call
 * OnActionFinished.
 */
#include "game/UI/ChallengeLevels/ClUIGroupPlayChallengeLevel.h"

#include "engine/Scene/Entity.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::GameUtility::SetActive;
using Tracking::EventIds;
using Velmor::Tracking::Track;

ENGINE_TYPE(ClUIGroupPlayChallengeLevel, UI::UIGroup);

void ClUIGroupPlayChallengeLevel::Describe(TypeBuilder<ClUIGroupPlayChallengeLevel>& type) {
    type.Base<UIGroup>()
        .Field("okButton", &ClUIGroupPlayChallengeLevel::okButton)
        .Field("noThanksButton", &ClUIGroupPlayChallengeLevel::noThanksButton)
        .Field("backgroundCloseButton", &ClUIGroupPlayChallengeLevel::backgroundCloseButton)
        .Field("zoneImageParent", &ClUIGroupPlayChallengeLevel::zoneImageParent)
        .Field("foreshadowParent", &ClUIGroupPlayChallengeLevel::foreshadowParent)
        .Field("zoneName", &ClUIGroupPlayChallengeLevel::zoneName)
        .Field("infoText", &ClUIGroupPlayChallengeLevel::infoText)
        .Field("zoneImage", &ClUIGroupPlayChallengeLevel::zoneImage);
}

void ClUIGroupPlayChallengeLevel::OnCreate() {
    UIGroup::OnCreate();
    okButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Accept);
    noThanksButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Dismiss);
    backgroundCloseButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Dismiss);
}

void ClUIGroupPlayChallengeLevel::ShowPanel() {
    const bool isFirstZone = ZoneIndex == 0;
    // Without zone data the name and picture keep what they had, but the rest of the panel still
    // follows ZoneIndex.
    if (ZoneData) {
        zoneName->SetKey(LocalizedString("ChallengeLevels", ZoneData->baseData->zoneName));
        zoneImage->SetSprite(ZoneData->baseData->zoneCoverImage);
    }
    // Exactly one of the two parents is asked to show: index 0 gets the foreshadow art, while
    // index 1 and above get the zone's cover image.
    SetActive(zoneImageParent, !isFirstZone);
    SetActive(foreshadowParent, isFirstZone);
    infoText->SetKey(LocalizedString("ChallengeLevels", isFirstZone ? "FIRST_CHALLENGE" : "NEXT_CHALLENGE"));
    Track::Automatic(isFirstZone ? EventIds::QM00102 : EventIds::QM00104);
    Show();
}

void ClUIGroupPlayChallengeLevel::Accept() {
    // An invitation leads to the zone's opening level, hence level index 0.
    ChallengeLevelEvents::OnLevelLoadRequested(ZoneIndex, 0);
    Track::Automatic(EventIds::QM00105);
    OnActionFinished();
}

void ClUIGroupPlayChallengeLevel::Dismiss() {
    ChallengeLevelEvents::OnNewZoneUnlockedPopupDismissed();
    // Location tells the two wordings apart in tracking, by the same index test that ShowPanel
    // uses.
    Track::Automatic(EventIds::QM00103, {.Location = ZoneIndex == 0 ? "challenge_level_pop_up" : "new_zone_pop_up"});
    OnActionFinished();
    CloseNow();
}

}
