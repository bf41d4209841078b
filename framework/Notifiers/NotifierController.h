#pragma once

#include "engine/Core/Text/Json.h"
#include "framework/Core/Signals/API/ISignal.h"

namespace Velmor::Notifiers {

/// What a badge is about, such as new skins. Neither its name nor an entry may hold "&", "(" or "|", or end in ")".
struct NotifierCategory {
    static constexpr const char* None = "none";

    NotifierCategory(const char* text = None) : name(text) {}
    NotifierCategory(std::string text) : name(std::move(text)) {}

    bool IsValid() const { return !name.empty() && name != None; }
    bool operator==(const NotifierCategory&) const = default;
    void Read(const Engine::Json& from) { name = from.AsString(); }
    Engine::Json Write() const { return name; }

    std::string name;
};

struct NotifierEvent {
    NotifierCategory Category;
    std::string Data;
    int TotalNotifiers = 0; ///< In the category, after the change.
};

struct NotifierAddedSignal : Core::ISignal {
    NotifierEvent Event;
};

struct NotifierRemovedSignal : Core::ISignal {
    NotifierEvent Event;
};

/// The entries that put a badge on a button, by category. Each change is a signal. A call with an invalid category or
/// an empty entry does nothing.
class NotifierController {
public:
    /// Loads the stored entries. With `autoSave` they are saved at every change of focus, and on quitting.
    static void Initialize(bool autoSave);
    static void Save();

    /// False when it was there already.
    static bool AddNotifier(const NotifierCategory& category, const std::string& data);
    static bool RemoveNotifier(const NotifierCategory& category, const std::string& data);
    /// From the last entry to the first.
    static void ClearNotifiers(const NotifierCategory& category);
    static void ClearAllNotifiers();

    static bool HasNotifier(const NotifierCategory& category, const std::string& data);
    static bool HasAnyNotifiers(const NotifierCategory& category) { return GetNotifierCount(category) > 0; }
    static int GetNotifierCount(const NotifierCategory& category);
};

}
