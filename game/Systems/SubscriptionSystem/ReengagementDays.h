#pragma once

#include <string_view>

namespace Ostrand::Subscription {

/// Whether the Cat Pass's offer has opened today, kept in the stored settings by the day of the wall clock.
class ReengagementDays {
public:
    /// Starts the stored day over on another day than the one stored, and answers whether the offer opened today.
    static bool BeginDay();
    static void NoteShown();

private:
    static constexpr std::string_view LastDateKey = "SubReeng_LastDate";
    static constexpr std::string_view HasShownKey = "SubReeng_HasShown";
};

}
