/*
 * Turns round the answer of the condition that follows it, but keeps what that condition saw for
 * the message.
 */
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const ConditionWord NotWord("not CONDITION", [](Arguments& arguments) -> Condition {
    return [condition = ConditionWord::Read(arguments)](const Playthrough& game) {
        Finding finding = condition(game);
        finding.holds = !finding.holds;
        return finding;
    };
});

}

}
