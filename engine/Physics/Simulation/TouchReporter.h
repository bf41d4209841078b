#pragma once

#include "engine/Physics/Simulation/Contact.h"

namespace Engine {

/// Two colliders that overlap, of which at least one is a trigger.
struct TriggerPair {
    Ref<Collider> first;
    Ref<Collider> second;
};

using TriggerMap = std::map<PairKey, TriggerPair>;

/// Runs the collision and trigger hooks of a step. Any of them may change the scene under those that follow.
class TouchReporter {
public:
    /// Reports the contacts that have begun to touch in this step.
    static void ReportCollisions(ContactMap& contacts);
    /// Reports how these overlaps differ from the last: first what has left, then what has entered or stayed.
    void ReportTriggers(TriggerMap overlaps);

private:
    TriggerMap _inside;
};

}
