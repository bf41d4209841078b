#pragma once

#include <string_view>

namespace Ostrand::Core {

/// The game's categories of badges. They are stored, so they never change.
struct NotifierCategories {
    static constexpr std::string_view None = "NONE";
    static constexpr std::string_view NewSkins = "NEW_SKINS";
    static constexpr std::string_view NewTrails = "NEW_TRAILS";
    static constexpr std::string_view FeedTheKitty = "FEED_THE_KITTY";
    static constexpr std::string_view InGameActions = "IN_GAME_ACTIONS";
    static constexpr std::string_view FreeCoinsOffer = "FREE_COINS_OFFER";
    static constexpr std::string_view FreeConsumablesOffer = "FREE_CONSUMABLES_OFFER";
};

}
