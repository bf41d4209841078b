/*
 * Keeps a list of notifications in memory and writes the whole of it to a JSON file after each
 * change. The constructor loads the list, ScheduleNotification adds to it, and Remove takes out
 * either the due or the future ones. No timer runs: whether an entry is displayed follows from
 * comparing its delivery time with the clock.
 */
#include "platform/Local/LocalNotifications.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Time/WallClock.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view NotificationsFile = "services/notifications.json";
constexpr const char* NotificationsKey = "notifications";

}

void LocalNotifications::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("id", &Entry::id)
        .Field("channel", &Entry::channel)
        .Field("title", &Entry::title)
        .Field("body", &Entry::body)
        .Field("group", &Entry::group)
        .Field("deliveryTime", &Entry::deliveryTime)
        .Field("smallIcon", &Entry::smallIcon)
        .Field("largeIcon", &Entry::largeIcon);
}

LocalNotifications::LocalNotifications() : LocalService("notifications") {
    const Json stored = DataFolder::ReadJson(NotificationsFile).value_or(Json());
    try {
        if (const Json* entries = stored.Find(NotificationsKey)) ReadValue(_entries, *entries);
    } catch (const DataError& error) {
        // An unreadable file is put out of the way, so that the next Store does not write over it.
        DataFolder::SetAside(NotificationsFile, error.what());
    }
}

void LocalNotifications::RegisterChannels(const std::vector<GameNotificationChannel>& channels) {
    // The first channel serves for all later notifications; an empty list leaves the earlier
    // choice in place.
    if (!channels.empty()) _defaultChannel = channels.front().id;
}

void LocalNotifications::ScheduleNotification(GameNotification notification) {
    if (!IsAnswering()) return;

    int lastId = 0;
    for (const Entry& entry : _entries) lastId = std::max(lastId, entry.id.value_or(0));
    // One above the highest id: after 3 and 7 comes 8, and in an empty list the first is 1.
    if (!notification.id) notification.id = lastId + 1;
    notification.deliveryTime = notification.deliveryTime.ToUtc();

    // Scheduling an id again replaces the old entry. This must come before the push, or the new
    // entry would be erased too.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.id == notification.id; });
    _entries.push_back({std::move(notification), _defaultChannel});
    Store();
}

void LocalNotifications::Remove(bool isDisplayed) {
    if (!IsAnswering()) return;
    const DateTime now = WallClock::UtcNow();
    // An entry due at 10:00 is, at 10:05, removed by a call with true and kept by one with false.
    if (std::erase_if(_entries, [&](const Entry& entry) { return (entry.deliveryTime <= now) == isDisplayed; }))
        Store();
}

void LocalNotifications::Store() const {
    DataFolder::WriteJson(NotificationsFile, Json::Map({{NotificationsKey, WriteValue(_entries)}}));
}

}
