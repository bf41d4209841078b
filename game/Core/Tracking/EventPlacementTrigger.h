/*
 * Keeps a placement text per key in a map shared by the whole game. A trigger puts its own
 * placement there when Store is called, and it can then be read by that key until it is cleared.
 */
#pragma once

#include "framework/Tracking/Triggers/EventLocationTrigger.h"

namespace Ostrand::Core {

/// The latest placement, by key.
class EventPlacementTracker {
public:
    static void SetEventPlacement(const std::string& key, std::string placement) { (*placements)[key] = placement; }
    static void ClearEventPlacement(const std::string& key) { placements->erase(key); }
    /// "" when the key has none.
    static std::string GetPlacement(const std::string& key) { return (*placements)[key]; }

private:
    // Reading an absent key adds an empty entry, so the map can hold keys that were never set.
    static inline Engine::Global<std::map<std::string, std::string>> placements;
};

class EventPlacementTrigger final : public Velmor::Tracking::AKeyedTrigger {
public:
    static void Describe(Engine::TypeBuilder<EventPlacementTrigger>& type);

private:
    void Store() override { EventPlacementTracker::SetEventPlacement(key, placement); }

    std::string placement;
};

}
