#pragma once

#include "engine/Content/Asset.h"

#include <map>

namespace Engine {

/// The texts of one part of the game in one language: content/Text/<language>/<table>.yaml.
class StringTable final : public Asset {
public:
    static void Describe(TypeBuilder<StringTable>& type);

    /// The text, or null.
    const std::string* Find(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> entries;
};

}
