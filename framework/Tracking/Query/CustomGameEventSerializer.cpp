/*
 * Turns an event into one line of text and back. Both directions depend on the same separator,
 * field count and field order, so a change to one must be made in the other. Serialize replaces
 * separators and line breaks inside the fields before it joins them, so each separator in its line
 * divides two fields.
 */
#include "framework/Tracking/Query/CustomGameEventSerializer.h"

#include "engine/Core/Text/Json.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

namespace {

constexpr std::string_view FieldSeparator = "×";
// Sizes the array in Serialize: with too few entries there the last fields would silently be
// empty, and with too many it does not compile.
constexpr size_t FieldCount = 14;

}

std::string CustomGameEventSerializer::Serialize(const CustomGameEvent& event) {
    std::array<std::string, FieldCount> fields{std::to_string(CustomGameEvent::Version),
                                               std::to_string(event.Time.ToFileTime()),
                                               event.FullId(),
                                               event.Name.Text,
                                               event.Feature.Text,
                                               event.Action.Text,
                                               event.ActionDetail.Text,
                                               event.Location.Text,
                                               event.ItemId.Text,
                                               event.ItemCount.ToString(),
                                               event.TransactionId.Text,
                                               event.LevelInfo.ToString(),
                                               event.SceneName,
                                               std::to_string(event.PlayerProgression)};
    // A name a×b is written as a b, and reads back that way.
    for (std::string& field : fields)
        for (std::string_view breaker : {FieldSeparator, {"\n"}, {"\r"}}) field = Text::Replace(field, breaker, " ");
    return Text::Join(fields, FieldSeparator);
}

CustomGameEvent CustomGameEventSerializer::Deserialize(std::string_view line) {
    // A line holds no line break, so that can stand in for the separator, which is two bytes long.
    const std::vector<std::string> fields = Text::Split(Text::Replace(line, FieldSeparator, "\n"), '\n');
    // The version is checked before the rest is parsed, so a line of another version cannot throw.
    // A version that is no number gives an empty optional, which differs from Version and ends
    // here as well.
    if (fields.size() != FieldCount || Text::ParseInt(fields[0]) != CustomGameEvent::Version) return {};

    const std::optional<int64_t> fileTime = Text::ParseInt64(fields[1]);
    const std::optional<int> progression = Text::ParseInt(fields[13]);
    if (!fileTime || !progression) throw DataError("The time or progression of an event is not a number.");
    // EventId keeps the digits alone, so QM00042 gives 42, and FullId later puts the current
    // prefix in front.
    return {EventId(fields[2]),
            fields[3],
            fields[4],
            fields[5],
            fields[6],
            fields[7],
            fields[8],
            {EventValue::FromString(fields[9])},
            fields[10],
            EventLevelInfo::FromString(fields[11]),
            fields[12],
            *progression,
            DateTime::FromFileTime(*fileTime)};
}

}
