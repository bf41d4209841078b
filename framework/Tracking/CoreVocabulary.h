/*
 * Declares the fixed ids and words of tracking events as compile-time constants, grouped by the
 * part of an event they fill. TRACKING_WORD turns a name into a Word of one kind, a view of a
 * string literal that is copied into a std::string when it becomes an EventText. As each kind has
 * its own Word type, the click among the actions cannot be passed where the click among the value
 * keys is wanted. The few functions serve results that depend on an argument or own their strings.
 */
#pragma once

#include "framework/Tracking/Events/EventDimension.h"
#include "framework/Tracking/Events/EventId.h"
#include "framework/Tracking/Events/EventValue.h"

// A constant whose name is its text.
#define TRACKING_WORD(Kind, word)                                                                                      \
    static constexpr ::Velmor::Tracking::Kind::Word word {                                                             \
        #word                                                                                                          \
    }
// The name serves as identifier and as text, and EventId keeps only its digits: CORE00001 becomes
// 1. Any further digit in a name would join the number. The letters are dropped, so FullId prints
// the number behind the prefix given to EventId::InitializeType. The leading :: lets the macro
// work inside any namespace.
#define TRACKING_ID(id)                                                                                                \
    static constexpr ::Velmor::Tracking::EventId id {                                                                  \
        #id                                                                                                            \
    }

/// The words that the framework's own events use. A game's tables derive from these and add theirs.
namespace Velmor::Tracking {

/// Deep links have the first three, and offers the rest.
struct CoreEventIds {
    TRACKING_ID(CORE00001);
    TRACKING_ID(CORE00002);
    TRACKING_ID(CORE00003);
    TRACKING_ID(CORE00004);
    TRACKING_ID(CORE00005);
    TRACKING_ID(CORE00006);
    TRACKING_ID(CORE00007);
};

struct CoreEventNames {
    TRACKING_WORD(EventName, jt_progression);
    TRACKING_WORD(EventName, game_event);
    TRACKING_WORD(EventName, deep_link_event);
    TRACKING_WORD(EventName, session_start);
    TRACKING_WORD(EventName, in_app_purchase);
    TRACKING_WORD(EventName, iap_event);
    TRACKING_WORD(EventName, rv_event);
    TRACKING_WORD(EventName, video_rewarded);
    TRACKING_WORD(EventName, video_interstitial);
    TRACKING_WORD(EventName, game_action);
    TRACKING_WORD(EventName, rewarded_video);
    TRACKING_WORD(EventName, interstitial);
    TRACKING_WORD(EventName, iap);
};

struct CoreEventActions {
    TRACKING_WORD(EventAction, load);
    TRACKING_WORD(EventAction, start);
    // continue and return are C++ keywords and cannot name a constant, so these two take an
    // underscore and spell out the text that is recorded.
    static constexpr EventAction::Word continue_{"continue"};
    static constexpr EventAction::Word return_{"return"};
    TRACKING_WORD(EventAction, restart);
    TRACKING_WORD(EventAction, win);
    TRACKING_WORD(EventAction, lose);
    TRACKING_WORD(EventAction, skip);
    TRACKING_WORD(EventAction, complete);
    TRACKING_WORD(EventAction, success);
    TRACKING_WORD(EventAction, request);
    TRACKING_WORD(EventAction, option_shown);
    TRACKING_WORD(EventAction, click);
    TRACKING_WORD(EventAction, show);
    TRACKING_WORD(EventAction, close);
    TRACKING_WORD(EventAction, select);
    TRACKING_WORD(EventAction, open);
    TRACKING_WORD(EventAction, close_screen);
    TRACKING_WORD(EventAction, purchase);
    TRACKING_WORD(EventAction, claim);
    TRACKING_WORD(EventAction, show_offer);
    TRACKING_WORD(EventAction, dismiss_offer);
    TRACKING_WORD(EventAction, deep_link);
    TRACKING_WORD(EventAction, handle_deep_link);
    TRACKING_WORD(EventAction, send_deep_link);
    TRACKING_WORD(EventAction, active);
    TRACKING_WORD(EventAction, inactive);

    // TestGroup(3) gives test_group_3.
    static EventAction TestGroup(int group) { return fmt::format("test_group_{}", group); }
    // Both branches are Words of the same kind, and the chosen one becomes an EventAction on
    // return.
    static EventAction ActiveOrInactive(bool isActive) { return isActive ? active : inactive; }
};

struct CoreEventActionDetails {
    TRACKING_WORD(EventActionDetail, main_progression);
    TRACKING_WORD(EventActionDetail, on);
    TRACKING_WORD(EventActionDetail, off);
};

struct CoreEventFeatures {
    TRACKING_WORD(EventFeature, main);
    TRACKING_WORD(EventFeature, main_game);
    TRACKING_WORD(EventFeature, remote_config);
    TRACKING_WORD(EventFeature, settings);
    TRACKING_WORD(EventFeature, ftue);
    TRACKING_WORD(EventFeature, friend_invite);
    TRACKING_WORD(EventFeature, deep_link);
    TRACKING_WORD(EventFeature, remove_ads);
    TRACKING_WORD(EventFeature, level);
    TRACKING_WORD(EventFeature, game_economy);
};

struct CoreEventLocations {
    TRACKING_WORD(EventLocation, automatic);
    TRACKING_WORD(EventLocation, hud_button);
    TRACKING_WORD(EventLocation, level_end);
    TRACKING_WORD(EventLocation, popup);
    TRACKING_WORD(EventLocation, app_start);
    TRACKING_WORD(EventLocation, runtime);
    TRACKING_WORD(EventLocation, main_screen);
};

struct CoreEventValueKeys {
    TRACKING_WORD(EventValueKey, generic);
    TRACKING_WORD(EventValueKey, count);
    TRACKING_WORD(EventValueKey, milliseconds);
    TRACKING_WORD(EventValueKey, seconds);
    TRACKING_WORD(EventValueKey, click);
    // Short names for the same keys: a value made with ms is written under milliseconds, and one
    // made with s under seconds.
    static constexpr EventValueKey::Word ms = milliseconds;
    static constexpr EventValueKey::Word s = seconds;
};

struct CoreEventDimensions {
    // Fills the first slot only, which leaves two for Append: main().Append("hard") prints {main,
    // hard}.
    static EventDimension main() { return {"main"}; }
};

struct CoreEventValues {
    // The cast is needed because braces do not let an int narrow to float. Whole counts stay exact
    // up to 16,777,216, and Click(3) is written 'click':3.
    static EventValue Click(int count) { return {CoreEventValueKeys::click, static_cast<float>(count)}; }
};

}
