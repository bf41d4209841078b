/*
 * Declares a notification service whose two clearing calls share one private method and differ
 * only in its flag.
 */
#pragma once

#include "platform/IGameNotificationsPlatform.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Keeps the notifications in services/notifications.json. One whose time has come counts as displayed.
class LocalNotifications final : public LocalService, public IGameNotificationsPlatform {
public:
    LocalNotifications();

    void RegisterChannels(const std::vector<GameNotificationChannel>& channels) override;
    void ScheduleNotification(GameNotification notification) override;
    void DismissAllDisplayedNotifications() override { Remove(/*isDisplayed=*/true); }
    void CancelAllScheduledNotifications() override { Remove(/*isDisplayed=*/false); }

private:
    // Extends the notification with the channel that was the default when it was scheduled, so
    // later registrations do not move it.
    struct Entry : GameNotification {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        std::string channel;
    };

    // True removes those already due, false those still to come.
    void Remove(bool isDisplayed);
    void Store() const;

    std::string _defaultChannel;
    std::vector<Entry> _entries;
};

}
