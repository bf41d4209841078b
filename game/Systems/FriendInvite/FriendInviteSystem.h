#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Objects/Object.h"
#include "engine/Localization/LocalizedString.h"
#include "framework/DeepLinks/DeepLinkService.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Friends {

struct FriendInviteConfigData {
    static constexpr int DefaultHudIconAppearLevel = 24;

    static void Describe(Engine::TypeBuilder<FriendInviteConfigData>& type);

    bool IsFeatureEnabled = true;
    /// The main level numbers at which the invitation opens by itself.
    std::vector<int> FriendInviteShownLevels{50, 100};
    /// The first main level number with the home screen's invite button.
    int HudIconAppearLevel = DefaultHudIconAppearLevel;
};

struct AllTGsFriendInviteConfigData : Core::AllTGsOf<FriendInviteConfigData> {};

class FriendInviteRemoteConfigParameter final
    : public Core::RemoteParameter<FriendInviteRemoteConfigParameter, AllTGsFriendInviteConfigData> {
public:
    static const inline std::vector<int> DefaultInvitePopUpAppearLevels{50, 100};
    static constexpr int DefaultHudIconAppearLevel = FriendInviteConfigData::DefaultHudIconAppearLevel;
};

/// Inviting a friend: a share text with a link that carries the player's attribution id, the levels at which the
/// invitation opens by itself, and the food bags that the first invitation earns once.
class FriendInviteSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// The stored setting that held that the reward was given before the save did; still read.
    static constexpr std::string_view FriendInviteRewardClaimedKey = "FriendInviteRewardClaimed";
    static constexpr std::string_view FriendInviteShownLevelsKey = "FriendInviteShownLevels";
    static constexpr std::string_view InvitePath = "/invite/?action=friendreferral&token=";
    static constexpr std::string_view ChooserTitle = "Select App To Share With";
    static constexpr int RewardFoodBags = 5;

    /// `inviteHost` is the game's own site, such as "https://example.org", without a final "/".
    FriendInviteSystem(std::vector<int> invitePopUpAppearLevels, Engine::LocalizedString customizedInviteText,
                       std::string inviteHost);

    /// Asks the attribution service for the player's id and follows the remote appear levels.
    void Initialize();

    const std::vector<int>& InvitePopUpAppearLevels() const { return _invitePopUpAppearLevels; }
    /// The appear levels at which the invitation has already opened by itself. Pieces of the stored text that are not
    /// numbers are left out.
    static std::vector<int> FriendInviteShownLevels();
    static void SetFriendInviteShownLevels(const std::vector<int>& levels);
    static void AddFriendInviteShownLevel(int level);
    /// Whether the food bags were given: kept in the save with them.
    static bool IsFriendInviteRewardClaimed();
    static void SetFriendInviteRewardClaimed(bool isClaimed);

    /// Opens the phone's share sheet with the invitation.
    void ShareFriendInvite(int level);
    /// The invitation's text, a line feed, and the link.
    std::string GenerateInviteLink() const;
    /// Gives the kitten its food bags, once, with the mark that they were given in the same save.
    void ClaimFriendInviteReward();
    static FriendInviteConfigData GetFriendInviteRemoteConfig() {
        return FriendInviteRemoteConfigParameter::Selected();
    }

private:
    Engine::Task<> FetchUserId();
    void HandleMainLevelLoaded(int levelIndex);

    std::vector<int> _invitePopUpAppearLevels;
    Engine::LocalizedString _customizedInviteText;
    std::string _inviteHost;
    std::string _userId;
};

/// Makes the system with the default appear levels, the invitation's text, and the site of the game's links.
class FriendInviteSystemCreator final : public Velmor::Systems::ASystemCreator {
public:
    static void Describe(Engine::TypeBuilder<FriendInviteSystemCreator>& type);

private:
    std::unique_ptr<Velmor::Systems::ISystem> CreateSystem() override;

    Engine::LocalizedString customizedInviteText;
    /// Its site is the host of the invitation's link, so that the link comes back to the game.
    Engine::Ref<Velmor::DeepLinks::DeepLinkServiceConfig> deepLinks;
};

}
