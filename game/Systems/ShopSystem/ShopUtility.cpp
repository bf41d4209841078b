/*
 * Finds which of several offers runs now and turns a reward's amount into the count that a text
 * shows. Nothing is kept between calls. The offers are asked about in list order through the
 * condition system, while an amount is looked up in its offer, scaled, and passed through
 * FormatCount into the text's variables.
 */
#include "game/Systems/ShopSystem/ShopUtility.h"

#include <cmath>

#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/Systems/SystemProvider.h"

namespace Ostrand::Shop {

using namespace Engine;
using namespace Velmor::DynamicOffers;

bool ShopUtility::TryGetFirstRunningOffer(const std::vector<Offer>& offers, Offer& runningOffer) {
    // Cleared before the early return, so that without a condition system, too, the caller is not
    // left with an older offer.
    runningOffer = {};
    const Ref<IOfferConditionSystem> conditions = Velmor::Systems::SystemProvider::Get<IOfferConditionSystem>();
    if (!conditions) return false;
    for (const Offer& offer : offers) {
        if (!conditions->TryGetIsConditionMet(offer.Id()).Value()) continue;
        runningOffer = offer;
        return true;
    }
    return false;
}

TextVariables ShopUtility::GetRewardCountLocaArguments(const AOfferDefinition& offer,
                                                       Velmor::Core::DefinitionId rewardToUseCount,
                                                       float displayCountFactor, std::string_view countFormatString) {
    const auto found =
        std::ranges::find(offer.Rewards(), rewardToUseCount,
                          [](const Velmor::Rewards::RewardAmount& reward) { return reward.definition.Id(); });
    const float amount = found == offer.Rewards().end() ? 0.f : float(found->amount);
    // A reward that the offer lacks still gives a text: the format "0K" then reads "0K".
    return {{"count", FormatCount(amount * displayCountFactor, countFormatString)}};
}

// The number stands where the format's digits are; what else the format holds stays around it.
std::string ShopUtility::FormatCount(float value, std::string_view format) {
    const auto isDigit = [](char c) { return c == '0' || c == '#' || c == '.'; };
    const auto first = std::ranges::find_if(format, isDigit);
    if (first == format.end()) return std::string(format);
    const auto last = std::find_if_not(first, format.end(), isDigit);
    const std::string_view digits(first, last);
    const size_t point = digits.find('.');
    // For 1.234 with "0.0K" the digits are "0.0" and the point is at 1, so 3 - 1 - 1 = 1 decimal;
    // the scale is 10, 12.34 rounds to 12, and the text is "1.2K".
    const int decimals = point == std::string_view::npos ? 0 : int(digits.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Rounded before fmt sees it, as fmt alone would write 2.5 without decimals as 2.
    const double rounded = std::round(double(value) * scale) / scale; // half away from zero
    return fmt::format("{}{:.{}f}{}", std::string_view(format.begin(), first), rounded, decimals,
                       std::string_view(last, format.end()));
}

}
