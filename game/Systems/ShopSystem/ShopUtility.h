#pragma once

#include "engine/Localization/LocalizedString.h"
#include "framework/DynamicOffers/AOfferDefinition.h"

namespace Ostrand::Shop {

/// What the shop's cells share.
struct ShopUtility {
    /// The first of the offers that runs; none gives false and the invalid id.
    static bool TryGetFirstRunningOffer(const std::vector<Velmor::DynamicOffers::Offer>& offers,
                                        Velmor::DynamicOffers::Offer& runningOffer);
    /// {count}: the amount of that reward in the offer (0 without it) times the factor, written with the format, where
    /// each 0 or # after a point is a decimal and the rest stands as written: 25000 × 0.001 with "0K" gives "25K".
    static Engine::TextVariables GetRewardCountLocaArguments(const Velmor::DynamicOffers::AOfferDefinition& offer,
                                                             Velmor::Core::DefinitionId rewardToUseCount,
                                                             float displayCountFactor,
                                                             std::string_view countFormatString);
    static std::string FormatCount(float value, std::string_view format);
};

}
