#include "engine/Core/Time/Time.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

// Whether the game holds still, as it does under a panel that stops it.
const ConditionWord TimeScaleWord("timescale VALUE", [](Arguments& arguments) -> Condition {
    const float wanted = arguments.Number();
    return [wanted](const Playthrough&) -> Finding {
        return {Time::Scale() == wanted, fmt::format("game time runs at {}", Time::Scale())};
    };
});

}

}
