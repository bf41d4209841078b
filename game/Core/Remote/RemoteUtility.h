#pragma once

#include "engine/Core/Text/Text.h"
#include "game/Core/Remote/AllTGsOf.h"

namespace Ostrand::Core::RemoteUtility {

/// The most coins that a remote reward or price may be; more is a mistake of whoever set it.
inline constexpr int MostCoins = 1'000'000;
/// The longest remote text that is read. A longer one is refused as unreadable.
inline constexpr size_t LongestText = 256 * 1024;

/// A record that knows the sane range of its values says what lies outside it: `std::string OutOfRange() const`,
/// empty when all is well. Such a record is refused as a text that cannot be read is.
template <class Record>
concept RangeChecked = requires(const Record& record) {
    { record.OutOfRange() } -> std::convertible_to<std::string>;
};

/// Throws `DataError` for a value of the record, or of any test group's entry, outside its range.
template <class Record> void RefuseOutOfRange(const Record& record) {
    if constexpr (RangeChecked<Record>)
        if (const std::string problem = record.OutOfRange(); !problem.empty()) throw Engine::DataError(problem);
    if constexpr (PerGroupRecord<Record>)
        for (const auto& entry : record.TargetGroupInfos) RefuseOutOfRange(entry);
}

/// Empty when `low <= value <= high`, and else says so of the named value.
inline std::string Outside(std::string_view name, int64_t value, int64_t low, int64_t high) {
    if (value >= low && value <= high) return {};
    return fmt::format("{} is {}, outside {} to {}.", name, value, low, high);
}

/// Nothing for an empty text and for "null". Throws `DataError` for a text that is no `Record`.
template <class Record>
std::optional<Record> FromJson(std::string_view text, Engine::EJsonMode mode = Engine::EJsonMode::Lenient) {
    if (Engine::Text::IsBlank(text)) return std::nullopt;
    if (text.size() > LongestText)
        throw Engine::DataError(fmt::format("The text is {} bytes long, more than {}.", text.size(), LongestText));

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
    RefuseOutOfRange(*record);
    return *std::move(record);
}

}
