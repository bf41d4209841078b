/*
 * Names the words and amounts from which the game's tracking events are put together, in one
 * struct for each kind. The five structs derive from the framework's core sets, so code that uses
 * the game's struct reaches the shared words and the game's own through one name, while the
 * aliases pass three core sets through unchanged. The first argument of TRACKING_WORD gives the
 * kind of the word. The EquipMaybeLater functions pick a word from a flag, and the functions in
 * EventValues pair a fixed name with an amount. Nothing here keeps state, so no order of calls is
 * needed.
 */
#pragma once

#include "framework/Tracking/CoreVocabulary.h"

namespace Ostrand::Tracking {

using EventNames = Velmor::Tracking::CoreEventNames;
using EventValueKeys = Velmor::Tracking::CoreEventValueKeys;
using EventDimensions = Velmor::Tracking::CoreEventDimensions;

/* A word declared here hides a core word of the same name for code that goes through this struct,
   so look in the core set before adding one. Words that look alike are still separate members:
   level_skip is not skip_level, and fail is not level_fail, so a call site has to keep to the one
   it already reports with. */
struct EventActions : Velmor::Tracking::CoreEventActions {
    TRACKING_WORD(EventAction, maybe_later_equip_skin);
    TRACKING_WORD(EventAction, maybe_later_equip_trail);
    /* INVALID is declared again in the sets of details, features and locations, so the struct in
       front of it decides which kind a caller gets. */
    TRACKING_WORD(EventAction, INVALID);
    TRACKING_WORD(EventAction, open_screen);
    TRACKING_WORD(EventAction, toggle_sound);
    TRACKING_WORD(EventAction, toggle_vibration);
    TRACKING_WORD(EventAction, restore_purchase);
    TRACKING_WORD(EventAction, level_load);
    TRACKING_WORD(EventAction, level_start);
    TRACKING_WORD(EventAction, level_finish);
    TRACKING_WORD(EventAction, level_fail);
    TRACKING_WORD(EventAction, level_restart);
    TRACKING_WORD(EventAction, level_complete);
    TRACKING_WORD(EventAction, decline_trail);
    TRACKING_WORD(EventAction, select_tab);
    TRACKING_WORD(EventAction, equip);
    TRACKING_WORD(EventAction, obtain_all_skins);
    TRACKING_WORD(EventAction, obtain_all_trails);
    TRACKING_WORD(EventAction, decline_mystery_box);
    TRACKING_WORD(EventAction, preview_trail);
    TRACKING_WORD(EventAction, locked);
    TRACKING_WORD(EventAction, name_the_kitty);
    TRACKING_WORD(EventAction, equip_kitty_item);
    TRACKING_WORD(EventAction, unequip_kitty_item);
    TRACKING_WORD(EventAction, open_pop_up);
    TRACKING_WORD(EventAction, declines_challenge_level);
    TRACKING_WORD(EventAction, offer_revive);
    TRACKING_WORD(EventAction, offer_restart);
    TRACKING_WORD(EventAction, complete_zone);
    TRACKING_WORD(EventAction, complete_all_zones);
    TRACKING_WORD(EventAction, replay_challenge_level);
    TRACKING_WORD(EventAction, complete_room);
    TRACKING_WORD(EventAction, quit_challenge_level);
    TRACKING_WORD(EventAction, actually_quit_challenge_level);
    TRACKING_WORD(EventAction, not_quit_challenge_level);
    TRACKING_WORD(EventAction, deeplink);
    TRACKING_WORD(EventAction, share_mirrowen);
    TRACKING_WORD(EventAction, decline_share);
    TRACKING_WORD(EventAction, claim_share_reward);
    TRACKING_WORD(EventAction, generate_friend_invite);
    TRACKING_WORD(EventAction, abandon_kitty);
    TRACKING_WORD(EventAction, skip_level);
    TRACKING_WORD(EventAction, rescued_kitty);
    TRACKING_WORD(EventAction, continue_to_game);
    TRACKING_WORD(EventAction, receive_quests);
    TRACKING_WORD(EventAction, complete_quest);
    TRACKING_WORD(EventAction, complete_all_quest);
    TRACKING_WORD(EventAction, claim_all_rewards);
    TRACKING_WORD(EventAction, unlock_bonus);
    TRACKING_WORD(EventAction, pick_up_ability);
    TRACKING_WORD(EventAction, use_ability);
    TRACKING_WORD(EventAction, claim_ability);
    TRACKING_WORD(EventAction, fail);
    TRACKING_WORD(EventAction, equip_skin);
    TRACKING_WORD(EventAction, equip_trail);
    TRACKING_WORD(EventAction, preview_skin);
    TRACKING_WORD(EventAction, deep_link_received);
    TRACKING_WORD(EventAction, auto_open_screen);
    TRACKING_WORD(EventAction, level_skip);
    TRACKING_WORD(EventAction, onboarding_started);
    TRACKING_WORD(EventAction, maybe_later_kitty);
    TRACKING_WORD(EventAction, earn);
    TRACKING_WORD(EventAction, spend);
    TRACKING_WORD(EventAction, accept);
    TRACKING_WORD(EventAction, decline);

    /* Chooses the action for putting off a new item. True gives maybe_later_equip_skin and false
       gives maybe_later_equip_trail, so anything that is not a skin is reported as a trail. The
       word maybe_later_kitty is outside this choice and has to be named directly. */
    static Velmor::Tracking::EventAction EquipMaybeLater(bool isSkin) {
        return isSkin ? maybe_later_equip_skin : maybe_later_equip_trail;
    }
};

/* Several of these words, such as closet_screen, share_pop_up and kitty_pack_pop_up, are spelled
   the same in EventLocations. They are separate members of another kind, so take the word from the
   struct that matches the field being filled. */
struct EventActionDetails : Velmor::Tracking::CoreEventActionDetails {
    TRACKING_WORD(EventActionDetail, INVALID);
    TRACKING_WORD(EventActionDetail, settings_screen);
    TRACKING_WORD(EventActionDetail, shop_screen);
    TRACKING_WORD(EventActionDetail, closet_screen);
    TRACKING_WORD(EventActionDetail, home_screen);
    TRACKING_WORD(EventActionDetail, challenge_level_screen);
    TRACKING_WORD(EventActionDetail, offer_screen);
    TRACKING_WORD(EventActionDetail, kitty_care_screen);
    TRACKING_WORD(EventActionDetail, kitty_customization_screen);
    TRACKING_WORD(EventActionDetail, challenge_level_pop_up);
    TRACKING_WORD(EventActionDetail, new_zone_pop_up);
    TRACKING_WORD(EventActionDetail, share_pop_up);
    TRACKING_WORD(EventActionDetail, quest_screen);
    TRACKING_WORD(EventActionDetail, ability_refill_screen);
    TRACKING_WORD(EventActionDetail, kitty_pack_pop_up);
    TRACKING_WORD(EventActionDetail, halloween_bundle_screen);
    TRACKING_WORD(EventActionDetail, rv);
    TRACKING_WORD(EventActionDetail, mystery_box_screen);
    TRACKING_WORD(EventActionDetail, coins);
    TRACKING_WORD(EventActionDetail, feed_the_kitty);
    TRACKING_WORD(EventActionDetail, pet_the_kitty);
    TRACKING_WORD(EventActionDetail, rename_kitty);
    TRACKING_WORD(EventActionDetail, revive);
    TRACKING_WORD(EventActionDetail, rescue_kitty);
    TRACKING_WORD(EventActionDetail, claim_double);
    TRACKING_WORD(EventActionDetail, start_super_challenge);
    TRACKING_WORD(EventActionDetail, unlock_zone);
    TRACKING_WORD(EventActionDetail, unlock_challenge_levels_early);
    TRACKING_WORD(EventActionDetail, clean_the_kitty);
    TRACKING_WORD(EventActionDetail, play_with_the_kitty);
    TRACKING_WORD(EventActionDetail, claim_free_items);
    TRACKING_WORD(EventActionDetail, friend_invite);
};

/* Here challenge_level and challenge_levels are two different words, and so are subscription and
   subscriptions. A slip of one letter still compiles, but reports under the other word. */
struct EventFeatures : Velmor::Tracking::CoreEventFeatures {
    TRACKING_WORD(EventFeature, new_mystery_box);
    TRACKING_WORD(EventFeature, new_trail);
    TRACKING_WORD(EventFeature, INVALID);
    TRACKING_WORD(EventFeature, closet);
    TRACKING_WORD(EventFeature, challenge_levels);
    TRACKING_WORD(EventFeature, nav_bar);
    TRACKING_WORD(EventFeature, starter_pack);
    TRACKING_WORD(EventFeature, kitty_care);
    TRACKING_WORD(EventFeature, challenge_level);
    TRACKING_WORD(EventFeature, multistage_level);
    TRACKING_WORD(EventFeature, daily_quest);
    TRACKING_WORD(EventFeature, abilities);
    TRACKING_WORD(EventFeature, seamless_level);
    TRACKING_WORD(EventFeature, halloween_bundle);
    TRACKING_WORD(EventFeature, autumn_bundle);
    TRACKING_WORD(EventFeature, iap_shop);
    TRACKING_WORD(EventFeature, dynamic_offer);
    TRACKING_WORD(EventFeature, subscriptions);
    TRACKING_WORD(EventFeature, purchase);
    TRACKING_WORD(EventFeature, subscription);

    /* Goes with the function of the same name in EventActions and expects the same flag. The two
       words do not mirror each other: for a skin the action is maybe_later_equip_skin while the
       feature is new_mystery_box, and for a trail they are maybe_later_equip_trail and new_trail. */
    static Velmor::Tracking::EventFeature EquipMaybeLater(bool isSkin) { return isSkin ? new_mystery_box : new_trail; }
};

/* Both level and level_screen exist, as do quest_screen and daily_quest_screen, and share_pop_up
   has a twin in auto_opened_share_pop_up for the case that its name sets apart. Each pair stays
   distinct in the reports. */
struct EventLocations : Velmor::Tracking::CoreEventLocations {
    TRACKING_WORD(EventLocation, level_screen);
    TRACKING_WORD(EventLocation, closet_screen);
    TRACKING_WORD(EventLocation, INVALID);
    TRACKING_WORD(EventLocation, hud);
    TRACKING_WORD(EventLocation, settings_screen);
    TRACKING_WORD(EventLocation, end_of_level_screen);
    TRACKING_WORD(EventLocation, offer_screen);
    TRACKING_WORD(EventLocation, kitty_care_screen);
    TRACKING_WORD(EventLocation, kitty_customization_screen);
    TRACKING_WORD(EventLocation, challenge_level_win_screen);
    TRACKING_WORD(EventLocation, challenge_level_lose_screen);
    TRACKING_WORD(EventLocation, challenge_level_screen);
    TRACKING_WORD(EventLocation, share_pop_up);
    TRACKING_WORD(EventLocation, auto_opened_share_pop_up);
    TRACKING_WORD(EventLocation, multistage_level_fail_screen);
    TRACKING_WORD(EventLocation, rescue_kitty_screen);
    TRACKING_WORD(EventLocation, rescued_kitty_screen);
    TRACKING_WORD(EventLocation, daily_quest_screen);
    TRACKING_WORD(EventLocation, quest_screen);
    TRACKING_WORD(EventLocation, in_game);
    TRACKING_WORD(EventLocation, seamless_level_fail_screen);
    TRACKING_WORD(EventLocation, kitty_unlock_screen);
    TRACKING_WORD(EventLocation, level);
    TRACKING_WORD(EventLocation, iap_shop_screen);
    TRACKING_WORD(EventLocation, ability_refill_screen);
    TRACKING_WORD(EventLocation, autumn_bundle_screen);
    TRACKING_WORD(EventLocation, kitty_pack_pop_up);
    TRACKING_WORD(EventLocation, shop);
    TRACKING_WORD(EventLocation, save_me_subscription);
};

/* Unlike the word sets, these members are functions, because the amount is known only at the call.
   The name is fixed inside the function, so callers cannot misspell it. */
struct EventValues : Velmor::Tracking::CoreEventValues {
    using EventValue = Velmor::Tracking::EventValue;

    static EventValue Happiness(float amount) { return {"happiness", amount}; }
    /* The cast is needed because a braced initializer refuses to narrow a variable int to a float.
       A float holds whole numbers exactly up to 16,777,216; one more, 16,777,217, is rounded to
       16,777,216, so very large amounts are reported approximately. The three functions below
       follow the same rule. */
    static EventValue Coins(int amount) { return {"coins", static_cast<float>(amount)}; }
    static EventValue CatFood(int amount) { return {"cat_food", static_cast<float>(amount)}; }
    static EventValue KittyBrush(int amount) { return {"kitty_brush", static_cast<float>(amount)}; }
    static EventValue KittyToy(int amount) { return {"kitty_toy", static_cast<float>(amount)}; }
    /* Works as a marker, with 1 as its fixed amount. The literal needs no cast, since a constant
       that fits exactly does not count as narrowing. */
    static EventValue ShareRewardAlreadyClaimed() { return {"share_reward_already_claimed", 1}; }
};

}
