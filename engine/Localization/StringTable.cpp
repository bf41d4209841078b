/*
 * Holds the entries of one table, filled through the described field "entries", and looks a text
 * up by its key.
 */
#include "engine/Localization/StringTable.h"

namespace Engine {

ENGINE_TYPE(StringTable, Asset);

void StringTable::Describe(TypeBuilder<StringTable>& type) {
    type.Field("entries", &StringTable::entries);
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

}
