#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"
#include "platform/IGameNotificationsPlatform.h"

namespace Ostrand::Core {

enum class ETimeType { Seconds = 1, Minutes, Hours, Days };
ENGINE_ENUM(ETimeType, Seconds, Minutes, Hours, Days);

/// One reminder, due `Time` units of `TimeType` after it is scheduled.
struct ScheduleNotification {
    std::string Title;
    std::string Message;
    ETimeType TimeType = ETimeType::Hours;
    double Time = 0;
};

struct NotificationContainer {
    static void Describe(Engine::TypeBuilder<NotificationContainer>& type);

    Engine::LocalizedString NotificationHeader;
    Engine::LocalizedString NotificationContent;
};

/// Keeps four reminders scheduled on the phone, and pushes them back for as long as the player stays.
class NotificationSystem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NotificationSystem>& type);

    /// The one created last.
    static Engine::Ref<NotificationSystem> Instance() { return *instance; }

    /// In the language that was spoken at creation. A change counts from the next time that they are scheduled.
    std::vector<ScheduleNotification>& ScheduledNotifications() { return _scheduledNotifications; }

    /// Does nothing unless they were cancelled since the last time.
    void ScheduleAllNotifications();
    /// Also takes away those that the phone is showing.
    void CancelAllNotifications();
    /// Counts the reminders from now.
    void UpdateNotifications();

private:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;

    void SetupNotifications();
    void ScheduleNewNotification(const ScheduleNotification& reminder);
    Engine::Routine KeepRefreshing();

    static inline Engine::Global<Engine::Ref<NotificationSystem>> instance;

    NotificationContainer notification24Hours;
    NotificationContainer notification48Hours;
    NotificationContainer notification72Hours;
    NotificationContainer notification120Hours;
    std::vector<ScheduleNotification> _scheduledNotifications;
    Engine::Ref<Platform::IGameNotificationsPlatform> _notificationsPlatform;
    bool _isScheduled = true;
};

}
