#pragma once

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// What a line does when its turn comes. It fails by throwing, usually a `StepFailure`.
using Step = std::function<void(Playthrough&)>;

struct Finding {
    bool holds = false;
    std::string seen; ///< How things stand, for whoever expected otherwise: "Cat is at 3 4".
};

/// Looks at a game that has started, and changes nothing.
using Condition = std::function<Finding(const Playthrough&)>;

/// A word of the scripts. A constant of this type, in any file of the tool, is all that a new one takes:
///
///     const StepWord WaitWord("wait SECONDS", [](Arguments& arguments) -> Step {
///         return [seconds = arguments.Seconds()](Playthrough& game) { game.Wait(seconds); };
///     });
template <class Meaning> class Word {
public:
    /// Runs while the script is read, before the game starts.
    using Reader = Meaning (*)(Arguments&);

    /// `usage` starts with the word itself.
    Word(std::string_view usage, Reader read);

    /// Reads a word of this kind and all that follows it. Throws `Engine::DataError`.
    static Meaning Read(Arguments& arguments);
    /// In the order of the alphabet.
    static std::vector<std::string_view> Usages();
};

using StepWord = Word<Step>;
using ConditionWord = Word<Condition>;

}
