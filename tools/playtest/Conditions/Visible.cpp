/*
 * Decides whether a target can be seen, first among the elements of the canvases and then among
 * the entities of the world.
 */
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/Drawable.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

/// For what stands in the world rather than on a canvas: it draws something, and its origin is in the picture.
bool IsInView(const Entity& entity) {
    const Ref<Camera> camera = Camera::Main();
    // A running drawable anywhere below the entity will do, so an empty parent counts through its
    // children.
    if (!camera || std::ranges::none_of(entity.GetComponentsBelow<Drawable>(), &Drawable::IsRunning)) return false;
    const Vec3 point = camera->WorldToViewport(entity.GetTransform().Position());
    // Only the origin is tested, so a wide thing whose origin is just past the edge is not in
    // view.
    return point.z > 0 && Rect{0, 0, 1, 1}.Contains(Vec2(point));
}

const ConditionWord VisibleWord("visible TARGET", [](Arguments& arguments) -> Condition {
    return [target = arguments.Word()](const Playthrough&) -> Finding {
        // Returns at the first element; the loop only spares a test for an empty list.
        for (const VisibleElement& element : FindTargets(target)) return {true, element.entity->Path() + " is visible"};
        for (const Ref<Entity>& entity : EntitiesCalled(target))
            if (IsInView(*entity)) return {true, entity->Path() + " is in view"};
        return {false, DescribeScreen()};
    };
});

}

}
