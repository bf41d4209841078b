/*
 * Remembers per calendar day whether the offer was shown; BeginDay has to come before NoteShown,
 * or a new day's reset would wipe the mark.
 */
#include "game/Systems/SubscriptionSystem/ReengagementDays.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"

namespace Ostrand::Subscription {

using namespace Engine;

bool ReengagementDays::BeginDay() {
    const std::string today = WallClock::Today().ToString("yyyy-MM-dd");
    // Any other date, even an earlier one, starts a new day.
    if (StoredSettings::GetString(LastDateKey) == today) return StoredSettings::GetInt(HasShownKey) == 1;
    StoredSettings::SetString(LastDateKey, today);
    StoredSettings::SetInt(HasShownKey, 0);
    return false;
}

void ReengagementDays::NoteShown() {
    StoredSettings::SetInt(HasShownKey, 1);
}

}
