/*
 * Turns contacts and trigger overlaps into hook calls on the entities of both sides. Collisions
 * are reported only when a touch begins, from a flag kept in the contact, while triggers are
 * compared with the overlaps of the last report. Since a hook may stop colliders, pairs are
 * checked again right before their turn.
 */
#include "engine/Physics/Simulation/TouchReporter.h"

#include "engine/Physics/Collision.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Hooks.h"

namespace Engine {

namespace {

// The gap between these two keeps a resting body from colliding again and again.
constexpr float TouchingWithin = 0.002f;
constexpr float PartedBeyond = 0.015f;

bool AreBothRunning(const Ref<Collider>& a, const Ref<Collider>& b) {
    return a && b && a->IsRunning() && b->IsRunning();
}

/// Tells a collider's entity and, if that is another, its body's.
void TellOwners(const Collider& collider, std::invocable<Entity&> auto hook) {
    const Ref<RigidBody> body = collider.Body();
    hook(collider.GetEntity());
    if (body && &body->GetEntity() != &collider.GetEntity()) hook(body->GetEntity());
}

void TellBothSides(const TriggerPair& pair, void (*hook)(Entity&, Collider&)) {
    TellOwners(*pair.first, [&](Entity& entity) { hook(entity, *pair.second); });
    TellOwners(*pair.second, [&](Entity& entity) { hook(entity, *pair.first); });
}

// A point that took an impulse counts at any distance, since the solver may stop a fast body short
// of the surface. A touch that began at 0.001 lasts until the gap reaches 0.015.
std::vector<ContactPoint> TouchingPoints(const Contact& contact) {
    const float limit = contact.isTouching ? PartedBeyond : TouchingWithin;
    std::vector<ContactPoint> points;
    for (const Contact::Point& point : contact.points)
        if (point.impulse > 0 || point.distance < limit) points.push_back({point.point, point.normal});
    return points;
}

void Report(const Collision& collision) {
    TellOwners(collision.own, [&](Entity& entity) { Hooks::Collide(entity, collision); });
}

}

void TouchReporter::ReportCollisions(ContactMap& contacts) {
    for (auto& [key, contact] : contacts) {
        std::vector<ContactPoint> points = TouchingPoints(contact);
        // The flag is updated even when nothing is reported, as the next step picks its limit by
        // it.
        const bool wasTouching = std::exchange(contact.isTouching, !points.empty());
        if (wasTouching || points.empty() || !AreBothRunning(contact.mover, contact.obstacle)) continue;

        Report({*contact.mover, *contact.obstacle, points});
        // The other side sees the same points with the normal turned round.
        for (ContactPoint& point : points) point.normal = -point.normal;
        Report({*contact.obstacle, *contact.mover, points});
    }
}

void TouchReporter::ReportTriggers(TriggerMap overlaps) {
    for (const auto& [key, pair] : _inside)
        if (!overlaps.contains(key) && pair.first && pair.second) TellBothSides(pair, &Hooks::TriggerExit);

    // A pair stopped by an earlier hook before its enter is forgotten, or it would later get an
    // exit without an enter. One that was inside stays, so that its exit still comes.
    std::vector<PairKey> neverEntered;
    for (const auto& [key, pair] : overlaps) {
        const bool wasInside = _inside.contains(key);
        if (AreBothRunning(pair.first, pair.second))
            TellBothSides(pair, wasInside ? &Hooks::TriggerStay : &Hooks::TriggerEnter);
        else if (!wasInside)
            neverEntered.push_back(key);
    }
    for (const PairKey& key : neverEntered) overlaps.erase(key);
    _inside = std::move(overlaps);
}

}
