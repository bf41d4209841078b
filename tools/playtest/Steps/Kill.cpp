#include "engine/Core/Storage/Files.h"
#include "tools/playtest/Vocabulary.h"

#include <csignal>

namespace Playtest {

using namespace Engine;

namespace {

// For tools/kill-test, which stops the game at the moments between the writes of a purchase.
const StepWord KillAfterWord("kill-after WRITES", [](Arguments& arguments) -> Step {
    const int writes = static_cast<int>(arguments.Number());
    if (writes < 1) throw DataError("kill-after takes a number of writes from 1 on");
    return [writes](Playthrough&) {
        Files::SetWriteWatcher([left = std::make_shared<int>(writes)](const std::filesystem::path&) {
            if (--*left == 0) std::raise(SIGKILL);
        });
    };
});

}

}
