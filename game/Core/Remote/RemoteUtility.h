#pragma once

#include "engine/Core/Text/Text.h"
#include "game/Core/Remote/AllTGsOf.h"

namespace Ostrand::Core::RemoteUtility {

/// Nothing for an empty text and for "null". Throws `DataError` for a text that is no `Record`.
template <class Record>
std::optional<Record> FromJson(std::string_view text, Engine::EJsonMode mode = Engine::EJsonMode::Lenient) {
    if (Engine::Text::IsBlank(text)) return std::nullopt;

    std::optional<Record> record = Record();
    // A text without the table must not pass for one that has an entry for every group.
    if constexpr (PerGroupRecord<Record>) record->TargetGroupInfos.clear();
    Engine::ReadJson(record, text, mode);
    return record;
}

/// A record that is safe to read: also throws when the text holds none, or no entry for the selected test group.
template <class Record> Record ReadUsable(std::string_view text, Engine::EJsonMode mode = Engine::EJsonMode::Lenient) {
    std::optional<Record> record = RemoteUtility::FromJson<Record>(text, mode);
    if (!record) throw Engine::DataError("The text holds no record.");
    if constexpr (PerGroupRecord<Record>)
        if (!record->HasSelected())
            throw Engine::DataError("TargetGroupInfos has no entry for the selected test group.");
    return *std::move(record);
}

}
