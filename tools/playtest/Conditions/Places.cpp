/*
 * Checks where the entities called by a name stand and which way they face, each within a
 * tolerance; one that fits is enough.
 */
#include "tools/playtest/Entities.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

// A radius on the ground, height left out: from 3 4, the point 3.3 4.3 is about 0.42 away and
// holds, while 3.4 4.4 is about 0.57 away and does not.
constexpr float PlaceTolerance = 0.5f;
// Applies to either side and across north: 355 and 3 are 8 degrees apart.
constexpr float HeadingToleranceDegrees = 10;

const ConditionWord AtWord("at NAME X Z", [](Arguments& arguments) -> Condition {
    const std::string name = arguments.Word();
    return [name, point = arguments.Pair()](const Playthrough&) {
        return AnyCalled(name, EInclude::Active, [&](const Entity& entity) -> Finding {
            const Vec3 at = entity.GetTransform().Position();
            return {glm::distance(Vec2(at.x, at.z), point) <= PlaceTolerance,
                    fmt::format("is at {:.2f} {:.2f}", at.x, at.z)};
        });
    };
});

const ConditionWord FacingWord("facing NAME DEGREES", [](Arguments& arguments) -> Condition {
    const std::string name = arguments.Word();
    return [name, degrees = arguments.Number()](const Playthrough&) {
        return AnyCalled(name, EInclude::Active, [&](const Entity& entity) -> Finding {
            const float heading = HeadingOf(entity);
            return {std::abs(Math::DeltaAngle(heading, degrees)) <= HeadingToleranceDegrees,
                    fmt::format("faces {:.0f}", heading)};
        });
    };
});

}

}
