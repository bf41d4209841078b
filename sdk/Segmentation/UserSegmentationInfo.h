#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor {

enum class UserSegmentationType { Default, Network, NetworkWithEcpm, Ecpm };
ENGINE_ENUM(UserSegmentationType, Default, Network, NetworkWithEcpm, Ecpm);

constexpr bool UsesNetwork(UserSegmentationType type) {
    return type == UserSegmentationType::Network || type == UserSegmentationType::NetworkWithEcpm;
}

constexpr bool UsesEcpm(UserSegmentationType type) {
    return type == UserSegmentationType::Ecpm || type == UserSegmentationType::NetworkWithEcpm;
}

/// A remote rule that picks players by where they came from, what their adverts earn and their test group, and names
/// the advert configs that apply to them.
struct UserSegmentationInfo {
    static void Describe(Engine::TypeBuilder<UserSegmentationInfo>& type);

    bool IsValidNetwork(std::string_view name) const;
    bool IsEcpmInRange(float ecpm) const { return MinEcpm && *MinEcpm <= ecpm && (!MaxEcpm || ecpm < *MaxEcpm); }
    bool IsValidEcpmRange() const;
    bool IsValidNetworks() const { return !UsesNetwork(SegmentationType) || !Networks.empty(); }
    bool HasValidConfigs() const { return !Configs.empty(); }
    bool IsValid() const {
        return !SegmentationId.empty() && IsValidEcpmRange() && IsValidNetworks() && HasValidConfigs();
    }

    UserSegmentationType SegmentationType = UserSegmentationType::Default;
    std::vector<std::string> Networks; ///< In lower case.
    std::optional<float> MinEcpm;
    std::optional<float> MaxEcpm;
    std::string AdTypeReference; ///< Whose eCPM counts: "banner", "interstitial" or "rewardedvideo".
    std::vector<int> TestGroups; ///< None means all.
    std::vector<std::string> Configs;
    std::string SegmentationId;
};

}
