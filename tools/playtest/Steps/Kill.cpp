#include "engine/Core/Storage/Files.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

// For the scripts that stop the game at the moments between the writes of a purchase: a flow, which goes on at its
// next restart, and tools/kill-test, whose scripts end with the kill.
const StepWord KillAfterWord("kill-after WRITES", [](Arguments& arguments) -> Step {
    const int writes = static_cast<int>(arguments.Number());
    if (writes < 1) throw DataError("kill-after takes a number of writes from 1 on");
    return [writes](Playthrough& game) {
        Files::SetWriteWatcher([&game, left = std::make_shared<int>(writes)](const std::filesystem::path&) {
            if (--*left == 0) game.Kill();
        });
    };
});

}

}
