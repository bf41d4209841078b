/*
 * Runs a one-time lesson as a one-way chain of states moved on by player events. The first frame
 * starts it unless the database has it as finished; a collected tile then swaps the collect hints
 * for the build hints, and a placed tile ends the lesson and records that. The lesson listens for
 * one event at a time, since each step drops the old subscription before it takes the next.
 */
#include "game/Game/Objects/ChallengeLevels/CLInGameOnboarding.h"

#include "engine/Scene/Entity.h"
#include "game/Game/Onboarding/InWorldUI_Item.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

ENGINE_TYPE(CLInGameOnboarding, Component);

void CLInGameOnboarding::Describe(TypeBuilder<CLInGameOnboarding>& type) {
    type.Field("_goCollect", &CLInGameOnboarding::_goCollect)
        .Field("_inWorldUIItem_CollectArrow", &CLInGameOnboarding::_inWorldUIItem_CollectArrow)
        .Field("_inWorldUIItem_CollectText", &CLInGameOnboarding::_inWorldUIItem_CollectText)
        .Field("_goBuild", &CLInGameOnboarding::_goBuild)
        .Field("_inWorldUIItem_BuildArrow", &CLInGameOnboarding::_inWorldUIItem_BuildArrow)
        .Field("_inWorldUIItem_BuildText", &CLInGameOnboarding::_inWorldUIItem_BuildText);
}

// For a finished lesson nothing is called, so the Inactive state set in OnCreate stays: both
// groups hidden and no event subscribed.
void CLInGameOnboarding::OnFirstFrame() {
    if (!ChallengeLevelsDB::IsInGameOnboardingFinished()) SetState(State::WaitingForCollect);
}

// Disabling can come in any state, so both handlers are dropped without asking which one is held.
void CLInGameOnboarding::OnDisable() {
    ChallengeLevelPlayerEvents::OnBridgeTileCollected.Unsubscribe(this, &CLInGameOnboarding::OnAnyBridgeTileCollect);
    ChallengeLevelPlayerEvents::OnBridgeTilePlaced.Unsubscribe(this, &CLInGameOnboarding::OnAnyBridgeTilePlaced);
}

// Each case undoes what the state before it set up, so the states must be entered in their
// declared order. A jump from WaitingForCollect to Finished would leave the collect hints up and
// their handler subscribed.
void CLInGameOnboarding::SetState(State state) {
    _state = state;
    switch (state) {
    case State::Inactive:
        if (_goCollect) _goCollect->SetActive(false);
        if (_goBuild) _goBuild->SetActive(false);
        break;
    case State::WaitingForCollect:
        if (_goCollect) _goCollect->SetActive(true);
        if (_inWorldUIItem_CollectArrow) _inWorldUIItem_CollectArrow->Show();
        if (_inWorldUIItem_CollectText) _inWorldUIItem_CollectText->Show();
        ChallengeLevelPlayerEvents::OnBridgeTileCollected.Subscribe(this, &CLInGameOnboarding::OnAnyBridgeTileCollect);
        break;
    case State::WaitingForBuild:
        // Dropped first so that a second collected tile cannot enter this case again and subscribe
        // the placed handler twice.
        ChallengeLevelPlayerEvents::OnBridgeTileCollected.Unsubscribe(this,
                                                                      &CLInGameOnboarding::OnAnyBridgeTileCollect);
        if (_inWorldUIItem_CollectArrow) _inWorldUIItem_CollectArrow->Hide();
        if (_inWorldUIItem_CollectText) _inWorldUIItem_CollectText->Hide();
        DeactivateLater(_goCollect);
        ChallengeLevelPlayerEvents::OnBridgeTilePlaced.Subscribe(this, &CLInGameOnboarding::OnAnyBridgeTilePlaced);
        if (_goBuild) _goBuild->SetActive(true);
        if (_inWorldUIItem_BuildArrow) _inWorldUIItem_BuildArrow->Show();
        if (_inWorldUIItem_BuildText) _inWorldUIItem_BuildText->Show();
        break;
    case State::Finished:
        ChallengeLevelPlayerEvents::OnBridgeTilePlaced.Unsubscribe(this, &CLInGameOnboarding::OnAnyBridgeTilePlaced);
        if (_inWorldUIItem_BuildArrow) _inWorldUIItem_BuildArrow->Hide();
        if (_inWorldUIItem_BuildText) _inWorldUIItem_BuildText->Hide();
        DeactivateLater(_goBuild);
        ChallengeLevelsDB::SetInGameOnboardingIsFinished();
        break;
    }
}

void CLInGameOnboarding::DeactivateLater(Ref<Entity> group) {
    // The group is captured by value and checked again, as the entity may be gone when the timer
    // fires. The build group is switched on at once, so both groups are active for the first 0.5
    // seconds.
    Tween::Timer(*this, HideSeconds).RealTime().OnComplete(this, [group] {
        if (group) group->SetActive(false);
    });
}

void CLInGameOnboarding::OnAnyBridgeTileCollect(CLBridgeTile&) {
    SetState(State::WaitingForBuild);
}

void CLInGameOnboarding::OnAnyBridgeTilePlaced(CLBridgeTile&) {
    SetState(State::Finished);
}

}
