#pragma once

#include "engine/Core/Time/DateTime.h"

#include <vector>

namespace Platform {

/// How a notification draws attention. The number is its importance to the phone.
enum class ENotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
/// How much of a notification the lock screen shows.
enum class EPrivacyMode { Secret = -1, Private, Public };

/// A kind of notification, which the player can switch off in the phone's settings.
struct GameNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    ENotificationStyle style = ENotificationStyle::Popup;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool isHighPriority = false;
    EPrivacyMode privacy = EPrivacyMode::Public;
    std::vector<int> vibrationPattern;
};

struct GameNotification {
    std::optional<int> id; ///< Replaces the notification that has it. Without one, the phone picks one.
    std::string title;
    std::string body;
    std::string group;
    Engine::DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// The notifications that the phone shows for the game, also while it is not running.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    /// Notifications go out on the first of them.
    virtual void RegisterChannels(const std::vector<GameNotificationChannel>& channels) = 0;
    virtual void ScheduleNotification(GameNotification notification) = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}
