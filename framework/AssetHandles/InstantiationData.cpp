/*
 * Turns a placement into a catalogue request in world space, then sets the finished instance's
 * transform in the chosen space.
 */
#include "framework/AssetHandles/InstantiationData.h"

#include "engine/Content/Catalogue/Catalogue.h"

namespace Velmor::AssetHandles {

using namespace Engine;

Operation InstantiationData::Request(std::string key, Ref<Entity> parent) const {
    if (IsWorldSpace || !parent) return Catalogue::Instantiate(std::move(key), Position, Rotation, parent);
    // For an unrotated, unscaled parent at (10, 0, 0), a local position of (1, 0, 0) is requested
    // at (11, 0, 0).
    const Transform& frame = parent->GetTransform();
    return Catalogue::Instantiate(std::move(key), frame.PointToWorld(Position), frame.Rotation() * Rotation, parent);
}

void InstantiationData::PostInstantiationSetup(Transform& transform) const {
    if (IsWorldSpace) {
        transform.SetPosition(Position);
        transform.SetRotation(Rotation);
    } else {
        transform.SetLocalPosition(Position);
        transform.SetLocalRotation(Rotation);
    }
    // The request carries no scale, so it is applied only here.
    transform.SetLocalScale(Scale);
}

}
