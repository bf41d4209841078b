#pragma once

#include "engine/Ui/Controls/Button.h"

namespace Velmor::Tracking {

/// Where things last happened, by key.
class EventLocationTracker {
public:
    static void SetEventLocation(const std::string& key, std::string location) { (*locations)[key] = location; }
    static void ClearEventLocation(const std::string& key) { locations->erase(key); }
    /// "" when the key has none.
    static std::string GetLocation(const std::string& key) { return (*locations)[key]; }

private:
    static inline Engine::Global<std::map<std::string, std::string>> locations;
};

/// Stores something under a key whenever its button is pressed or, if asked to, it is enabled.
class AKeyedTrigger : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AKeyedTrigger>& type);

protected:
    std::string key;

private:
    void OnCreate() override;
    void OnEnable() override;
    virtual void Store() = 0;

    bool triggerOnEnable = false;
    Engine::Ref<Engine::Button> buttonTrigger;
};

class EventLocationTrigger final : public AKeyedTrigger {
public:
    static void Describe(Engine::TypeBuilder<EventLocationTrigger>& type);

private:
    void Store() override { EventLocationTracker::SetEventLocation(key, location); }

    std::string location;
};

}
