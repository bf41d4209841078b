/*
 * Each page lists its options as names bound to small functions, which read or change the game
 * when the console calls them. The reminder and render scale pages keep hold of a game object, so
 * `Initialize` must make them before `Instance` is of use. The other pages look up what they need
 * at each press. A setter announces its value under the very name it is listed by, which tells the
 * console what to read again.
 */
#include "game/Cheats/GameCheatExtensions.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Game/LevelManagement/ChallengeLevelController.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/FriendInvite/FriendInviteSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::UI::DebugOptionList;

ENGINE_TYPE(ChallengeLevelsCheatExtensions, Object);
ENGINE_TYPE(FriendInviteCheatExtension, Object);
ENGINE_TYPE(NotificationCheatExtension, Object);
ENGINE_TYPE(RenderScaleCheatExtension, Object);
ENGINE_TYPE(DebuggerCheatExtensions, Object);

// This game has no challenge levels yet; the page does nothing until it does.
void ChallengeLevelsCheatExtensions::ListOptions(DebugOptionList& list) {
    list.Button("UnlockAllLevels", [] {
        if (const Ref<Game::GameController> game = Game::GameController::Instance())
            if (Game::ChallengeLevelController* challenges = game->GetChallengeLevelController())
                challenges->Debug_UnlockAllLevels();
    });
}

void FriendInviteCheatExtension::ListOptions(DebugOptionList& list) {
    list.Button("ResetFriendInviteRewardClaimedState", [] { ResetFriendInviteRewardClaimedState(); });
}

void FriendInviteCheatExtension::ResetFriendInviteRewardClaimedState() {
    Friends::FriendInviteSystem::SetFriendInviteRewardClaimed(false);
}

void NotificationCheatExtension::Initialize(Core::NotificationSystem& notificationSystem) {
    // The first call wins: a later one leaves the page with the system it already has.
    if (*instance) return;
    *instance = std::make_unique<NotificationCheatExtension>();
    (*instance)->_notificationSystem = &notificationSystem;
}

void NotificationCheatExtension::ListOptions(DebugOptionList& list) {
    list.Button("SendAllNotifications", [this] { SendAllNotifications(); });
}

void NotificationCheatExtension::SendAllNotifications() const {
    if (!_notificationSystem) return;
    for (Core::ScheduleNotification& reminder : _notificationSystem->ScheduledNotifications()) {
        // The reminders are changed in place and their old times are not kept, so nothing here can
        // bring the real schedule back.
        reminder.TimeType = Core::ETimeType::Seconds;
        reminder.Time = 1;
    }
    _notificationSystem->UpdateNotifications();
}

void RenderScaleCheatExtension::Initialize(Core::RenderScaleAdjuster& renderScaleAdjuster) {
    // The adjuster has to be stored before the page is made, because the constructor reads the
    // density through it. A second call changes neither.
    if (*instance) return;
    *adjuster = &renderScaleAdjuster;
    *instance = std::unique_ptr<RenderScaleCheatExtension>(new RenderScaleCheatExtension());
}

void RenderScaleCheatExtension::ListOptions(DebugOptionList& list) {
    list.Float(
            "TargetDPI", [this] { return TargetDPI(); }, [this](float dpi) { SetTargetDPI(dpi); })
        .Button("SetRenderScale", [this] { SetRenderScale(); });
}

void RenderScaleCheatExtension::SetTargetDPI(float dpi) {
    // If 200 is typed while 320 is in use, the console reads 320 back and 200 waits in
    // `_targetDPI`. The getter does not read that field, so announcing before storing does no
    // harm.
    OnPropertyChanged("TargetDPI");
    _targetDPI = dpi;
}

void DebuggerCheatExtensions::ListOptions(DebugOptionList& list) {
    list.Toggle(
            "NoAds", [] { return NoAds(); }, [this](bool isUnlocked) { SetNoAds(isUnlocked); })
        .Button("UnlockAllSkins", [] { UnlockAllSkins(); })
        .Button("UnlockAllTrails", [] { UnlockAllTrails(); });
}

bool DebuggerCheatExtensions::NoAds() {
    return SaveGameSystem::Data().NoAdsUnlocked;
}

void DebuggerCheatExtensions::SetNoAds(bool isUnlocked) {
    SaveGameSystem::Data().NoAdsUnlocked = isUnlocked;
    SaveGameSystem::Save();
    // Announced after the save data has changed, since the getter reads the flag from there and
    // would otherwise show the old value.
    OnPropertyChanged("NoAds");
}

void DebuggerCheatExtensions::UnlockAllSkins() {
    const auto cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    std::vector<std::string>& unlocked = SaveGameSystem::Data().UnlockedSkins;
    // Rebuilt from nothing, so a second press adds no duplicates, and names that the system does
    // not list are dropped.
    unlocked.clear();
    for (const Core::SkinRef& skin : cosmetics->Skins()) unlocked.push_back(skin->Name());
    // The check takes one skin, and the first will do as the whole list is unlocked by now. With
    // no skins, `front` would be undefined.
    if (!cosmetics->Skins().empty()) cosmetics->CheckForCollectionCompletionEvents(cosmetics->Skins().front());
}

void DebuggerCheatExtensions::UnlockAllTrails() {
    const auto cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    std::vector<std::string>& unlocked = SaveGameSystem::Data().UnlockedTrails;
    // Works as for the skins: the list is emptied, filled with every trail's name, and then
    // checked once through the first trail.
    unlocked.clear();
    for (const Core::TrailRef& trail : cosmetics->Trails()) unlocked.push_back(trail->Name());
    if (!cosmetics->Trails().empty()) cosmetics->CheckForCollectionCompletionEvents(cosmetics->Trails().front());
}

}
