/*
 * Builds four reminders from localized texts at creation and hands them to the platform's
 * notification service. A coroutine cancels and reschedules them every 300 seconds, so that their
 * delays keep counting from a recent moment while the game runs. Pausing schedules them and
 * resuming cancels them, and `_isScheduled` keeps a repeated schedule call from adding duplicates.
 * When no platform service is found, the same calls run but send nothing.
 */
#include "game/Core/Notifications/NotificationSystem.h"

#include "engine/App/Application.h"
#include "engine/Core/Time/WallClock.h"
#include "platform/Services.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(NotificationSystem, Component);

namespace {

constexpr float RefreshSeconds = 300;
constexpr const char* Channel = "game.notifications";

// Empty for a value outside the four units, which makes the caller skip that reminder.
std::optional<TimeSpan> DelayOf(const ScheduleNotification& reminder) {
    switch (reminder.TimeType) {
    case ETimeType::Seconds: return TimeSpan::FromSeconds(reminder.Time);
    case ETimeType::Minutes: return TimeSpan::FromMinutes(reminder.Time);
    case ETimeType::Hours: return TimeSpan::FromHours(reminder.Time);
    case ETimeType::Days: return TimeSpan::FromDays(reminder.Time);
    }
    return std::nullopt;
}

ScheduleNotification AfterHours(double hours, const NotificationContainer& texts) {
    return {texts.NotificationHeader.Get(), texts.NotificationContent.Get(), ETimeType::Hours, hours};
}

}

void NotificationContainer::Describe(TypeBuilder<NotificationContainer>& type) {
    type.Field("NotificationHeader", &NotificationContainer::NotificationHeader)
        .Field("NotificationContent", &NotificationContainer::NotificationContent);
}

void NotificationSystem::Describe(TypeBuilder<NotificationSystem>& type) {
    type.Field("notification24Hours", &NotificationSystem::notification24Hours)
        .Field("notification48Hours", &NotificationSystem::notification48Hours)
        .Field("notification72Hours", &NotificationSystem::notification72Hours)
        .Field("notification120Hours", &NotificationSystem::notification120Hours);
}

void NotificationSystem::OnCreate() {
    *instance = this;
    SetupNotifications();
    _notificationsPlatform = Platform::Services::Find<Platform::IGameNotificationsPlatform>();
    if (_notificationsPlatform)
        _notificationsPlatform->RegisterChannels(
            {{Channel, "Game Notifications", "Notifications related to the game"}});
    // Comes after the lookup and the channel registration, because the first pass schedules
    // without waiting.
    Run(KeepRefreshing());
}

void NotificationSystem::OnPause(bool isPaused) {
    // Reminders that the last refresh scheduled stay as they are, so their delays count from that
    // refresh and not from the pause.
    if (isPaused)
        ScheduleAllNotifications();
    else
        CancelAllNotifications();
}

void NotificationSystem::OnFocus(bool hasFocus) {
    // If both hooks report the same switch away from the game, `_isScheduled` absorbs the second
    // schedule call.
    if (Application::Info().isDevelopmentBuild) OnPause(!hasFocus);
}

void NotificationSystem::SetupNotifications() {
    // The last one is later than its name says.
    _scheduledNotifications = {AfterHours(24, notification24Hours), AfterHours(48, notification48Hours),
                               AfterHours(72, notification72Hours), AfterHours(128, notification120Hours)};
}

Routine NotificationSystem::KeepRefreshing() {
    while (true) {
        UpdateNotifications();
        co_await Seconds(RefreshSeconds);
    }
}

void NotificationSystem::UpdateNotifications() {
    // Has to come first, since it clears the flag that would make the scheduling call return
    // early.
    CancelAllNotifications();
    ScheduleAllNotifications();
}

void NotificationSystem::ScheduleAllNotifications() {
    // The flag starts out true, so a call before the first cancel schedules nothing.
    if (std::exchange(_isScheduled, true)) return;
    for (const ScheduleNotification& reminder : _scheduledNotifications) ScheduleNewNotification(reminder);
}

void NotificationSystem::CancelAllNotifications() {
    _isScheduled = false;
    if (!_notificationsPlatform) return;
    _notificationsPlatform->DismissAllDisplayedNotifications();
    _notificationsPlatform->CancelAllScheduledNotifications();
}

void NotificationSystem::ScheduleNewNotification(const ScheduleNotification& reminder) {
    const std::optional<TimeSpan> delay = DelayOf(reminder);
    if (!delay || !_notificationsPlatform) return;
    // The due time is fixed here, in UTC: a 24-hour reminder scheduled on Monday at 10:00 UTC is
    // due on Tuesday at 10:00 UTC.
    _notificationsPlatform->ScheduleNotification({.title = reminder.Title,
                                                  .body = reminder.Message,
                                                  .group = Channel,
                                                  .deliveryTime = WallClock::UtcNow() + *delay,
                                                  .smallIcon = "icon_0",
                                                  .largeIcon = "icon_1"});
}

}
