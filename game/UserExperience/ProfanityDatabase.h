#pragma once

#include "framework/Core/Database/DatabaseProvider.h"

namespace Ostrand::Core {

/// What a name that the player types must not contain.
class ProfanityDatabase final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<ProfanityDatabase>& type);

    /// A listed word counts in any case, but not inside a longer word.
    bool IsTextSafe(std::string_view text, bool filterSpecialCharacters) const;

private:
    std::vector<std::string> profanityList; ///< Words and phrases.
    std::string specialCharacters = R"(\"'/<>(){}[]$|)";
};

}
