/*
 * Builds and shares the player's invitation, remembers at which levels it opened by itself, and
 * gives the reward once. The creator checks the link's host, then constructs and initializes the
 * system, which asks for the player's id and listens for level loads. The id arrives
 * asynchronously, so sharing also has to work without it. Shown levels live in stored settings as
 * text, while the reward mark lives in the save, with an older stored setting still honoured.
 */
#include "game/Systems/FriendInvite/FriendInviteSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Json.h"
#include "engine/Core/Text/Text.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/IAttribution.h"
#include "platform/IShareSheet.h"
#include "platform/Services.h"

#include <algorithm>
#include <charconv>

namespace Ostrand::Friends {

using namespace Engine;
using Velmor::Systems::SystemProvider;

REMOTE_PARAMETER(FriendInviteRemoteConfigParameter);
ENGINE_TYPE(FriendInviteSystem, Object, Velmor::Systems::ISystem);
ENGINE_TYPE(FriendInviteSystemCreator, Velmor::Systems::ASystemCreator);

void FriendInviteConfigData::Describe(TypeBuilder<FriendInviteConfigData>& type) {
    type.Field("IsFeatureEnabled", &FriendInviteConfigData::IsFeatureEnabled)
        .Field("FriendInviteShownLevels", &FriendInviteConfigData::FriendInviteShownLevels)
        .Field("HudIconAppearLevel", &FriendInviteConfigData::HudIconAppearLevel);
}

FriendInviteSystem::FriendInviteSystem(std::vector<int> invitePopUpAppearLevels, LocalizedString customizedInviteText,
                                       std::string inviteHost)
    : _invitePopUpAppearLevels(std::move(invitePopUpAppearLevels)),
      _customizedInviteText(std::move(customizedInviteText)), _inviteHost(std::move(inviteHost)) {}

void FriendInviteSystem::Initialize() {
    // The task is not awaited, so Initialize does not depend on the id having arrived.
    FetchUserId();
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &FriendInviteSystem::HandleMainLevelLoaded);
}

Task<> FriendInviteSystem::FetchUserId() {
    try {
        _userId = co_await Platform::Services::Get<Platform::IAttribution>().FetchUserId();
        Log::Info("Successfully fetched user ID: {}", _userId);
    } catch (const Platform::ServiceError& error) {
        // A service failure leaves `_userId` empty, and the invitation's link then falls back to
        // "default".
        Log::Warning("Failed to fetch user ID: {}", error.what());
    }
}

void FriendInviteSystem::HandleMainLevelLoaded(int) {
    // The levels given to the constructor hold only until the first normal level loads; each such
    // load then takes the remote list afresh.
    _invitePopUpAppearLevels = GetFriendInviteRemoteConfig().FriendInviteShownLevels;
}

// Parses the comma-separated setting. The text "50, 100,,12a" gives 50 and 100: blanks are
// trimmed, the empty piece is skipped silently, and "12a" is skipped with a warning.
std::vector<int> FriendInviteSystem::FriendInviteShownLevels() {
    const std::string stored = StoredSettings::GetString(FriendInviteShownLevelsKey);
    std::vector<int> levels;
    for (const std::string_view piece : Text::Split(stored, ',')) {
        const std::string_view number = Text::Trim(piece);
        int level = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
        // A piece that is no number is left out, rather than stopping the level's start queue.
        if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
            if (!number.empty()) Log::Warning("{} holds \"{}\", which is no level.", FriendInviteShownLevelsKey, piece);
            continue;
        }
        levels.push_back(level);
    }
    return levels;
}

void FriendInviteSystem::SetFriendInviteShownLevels(const std::vector<int>& levels) {
    std::string text;
    // The comma goes before each number but the first, so {50, 100} becomes "50,100" and an empty
    // list becomes empty text.
    for (const int level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    StoredSettings::SetString(FriendInviteShownLevelsKey, text);
}

void FriendInviteSystem::AddFriendInviteShownLevel(int level) {
    std::vector<int> levels = FriendInviteShownLevels();
    // A level that is already listed returns without writing, so the stored list gains no
    // duplicates here.
    if (std::ranges::find(levels, level) != levels.end()) return;
    levels.push_back(level);
    SetFriendInviteShownLevels(levels);
}

bool FriendInviteSystem::IsFriendInviteRewardClaimed() {
    // Either place is enough, so a player whose claim is only in the older stored setting is not
    // rewarded again.
    return Core::SaveGameSystem::Data().isFriendInviteRewardClaimed ||
           StoredSettings::GetInt(FriendInviteRewardClaimedKey) == 1;
}

void FriendInviteSystem::SetFriendInviteRewardClaimed(bool isClaimed) {
    // The older setting must go as well, or IsFriendInviteRewardClaimed would still answer true.
    // Setting the claim writes only the save.
    if (!isClaimed) StoredSettings::Remove(FriendInviteRewardClaimedKey);
    Core::SaveGameSystem::Data().isFriendInviteRewardClaimed = isClaimed;
    Core::SaveGameSystem::Save();
}

std::string FriendInviteSystem::GenerateInviteLink() const {
    // InvitePath begins with a slash, which is why the host may not end with one. Without an id
    // the link ends in "token=default".
    return fmt::format("{}\n{}{}{}", _customizedInviteText.Get(), _inviteHost, InvitePath,
                       _userId.empty() ? "default" : _userId);
}

void FriendInviteSystem::ShareFriendInvite(int) {
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00127, {.ActionDetail = _userId});
    const std::string text = GenerateInviteLink();
    Platform::Services::Get<Platform::IShareSheet>().Share(text, ChooserTitle);
    Log::Info("Sharing friend invite: {}", text);
}

void FriendInviteSystem::ClaimFriendInviteReward() {
    if (IsFriendInviteRewardClaimed()) return;
    // The food bags and the mark that they were given reach the save together, so that they are given once.
    const Core::SaveGameSystem::OneSave oneSave;
    if (const Ref<PetCare::PetCareSystem> pets = SystemProvider::Get<PetCare::PetCareSystem>())
        pets->GainFoodWithoutCollecting(RewardFoodBags);
    SetFriendInviteRewardClaimed(true);
}

void FriendInviteSystemCreator::Describe(TypeBuilder<FriendInviteSystemCreator>& type) {
    type.Base<ASystemCreator>()
        .Field("customizedInviteText", &FriendInviteSystemCreator::customizedInviteText)
        .Field("deepLinks", &FriendInviteSystemCreator::deepLinks);
}

std::unique_ptr<Velmor::Systems::ISystem> FriendInviteSystemCreator::CreateSystem() {
    // A missing deep link config gives an empty host, which fails the check below and throws, so
    // no system is made without a site.
    const std::string host = deepLinks ? deepLinks->linkSourceText : std::string();
    // The link is handed to strangers: it must lead to the game's own site, over a secure connection.
    if (!host.starts_with("https://") || host.ends_with('/'))
        throw DataError(fmt::format("the site of the invitation's link must start with https:// and not end in /: "
                                    "\"{}\"",
                                    host));
    auto system = std::make_unique<FriendInviteSystem>(
        FriendInviteRemoteConfigParameter::DefaultInvitePopUpAppearLevels, customizedInviteText, host);
    // Done after construction, because it subscribes the finished object to level loads and starts
    // the id request.
    system->Initialize();
    return system;
}

}
