/*
 * Prints the path, position and heading of every active entity with a given name, so that two runs
 * can be compared line by line. Finding none is a failure.
 */
#include "tools/playtest/Entities.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const StepWord WhereWord("where NAME", [](Arguments& arguments) -> Step {
    return [name = arguments.Word()](Playthrough& game) {
        game.Start();
        const std::vector<Ref<Entity>> entities = EntitiesCalled(name);
        if (entities.empty()) throw StepFailure("no active entity is called {}", name);
        for (const Ref<Entity>& entity : entities) {
            // Every digit, so that equal lines mean equal bits.
            const Vec3 at = entity->GetTransform().Position();
            // A plain {} gives the shortest digits that read back as the same float; a fixed
            // precision could print two different values alike.
            fmt::print("{} at {} {} {} facing {}\n", entity->Path(), at.x, at.y, at.z, HeadingOf(*entity));
        }
    };
});

}

}
