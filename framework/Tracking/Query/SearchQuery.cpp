/*
 * Turns a search text into conditions and tests graded events against them. The constructor cuts
 * the groups in parentheses out of the text, keeps what remains as AnyText, then lifts id and
 * validity out of Fields. Match applies what was parsed, with the id before everything else.
 */
#include "framework/Tracking/Query/SearchQuery.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

#include <algorithm>

namespace Velmor::Tracking {

using namespace Engine;

SearchQuery::SearchQuery(std::string searchText) {
    // Erasing a group moves the rest of the text up to open, so the search goes on from the same
    // index. In "coins (feature=sho)" open is 6 and close 18; the group is "feature=sho", and the
    // "coins " left over is trimmed to "coins".
    for (size_t open = 0; (open = searchText.find('(', open)) != std::string::npos;) {
        const size_t close = searchText.find(')', open);
        if (close == std::string::npos) {
            Log::Error("Missing ')' in the search text! Check your input and ensure all fields are properly closed.");
            break;
        }
        AddGroup(searchText.substr(open + 1, close - open - 1));
        searchText.erase(open, close - open + 1);
    }
    AnyText = Text::Trim(searchText);

    // These two are taken out of Fields because MatchField would otherwise look for them among the
    // event's own fields.
    if (const auto id = TakeField("id")) Id = ParseId(*id);
    if (const auto grade = TakeField("validity")) {
        // The grade may be given as the enum's number or as its name.
        const std::optional<int> number = Text::ParseInt(*grade);
        Validity = number ? static_cast<ETrackingValidity>(*number) : ParseEnum<ETrackingValidity>(*grade);
        if (!Validity) throw std::invalid_argument(fmt::format("'{}' is not Invalid, Indecisive or Valid.", *grade));
    }
}

void SearchQuery::AddGroup(std::string_view group) {
    // Folding "==" into "=" lets one search split both forms: "feature==shop" gives "feature" and
    // "shop". Whether the match is exact is read from the untouched group.
    const std::string text = Text::Replace(group, "==", "=");
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return;
    Fields.push_back({std::string(Text::Trim(text.substr(0, equals))), std::string(Text::Trim(text.substr(equals + 1))),
                      !Text::Contains(group, "==")});
}

std::optional<std::string> SearchQuery::TakeField(std::string_view key) {
    const auto field = std::ranges::find(Fields, key, &FieldSearch::Key);
    if (field == Fields.end()) return std::nullopt;
    std::string value = std::move(field->Value);
    Fields.erase(field);
    return value;
}

std::optional<int> SearchQuery::ParseId(std::string text) {
    // Keeps the digits alone, so "QM00042" becomes "00042" and then 42.
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return Text::ParseInt(text);
}

bool SearchQuery::Match(const QueryDataEntry& entry) const {
    if (Id) return entry.Event.Id == *Id;
    // This is the grade after sign-off: an event whose worst mismatch is Indecisive on a row with
    // QAPass Ok is found under Valid.
    if (Validity && Validity != entry.Validity) return false;
    if (!std::ranges::all_of(Fields, [&](const FieldSearch& search) { return MatchField(entry, search); }))
        return false;
    return AnyText.empty() || MatchValue(entry, AnyText);
}

bool SearchQuery::MatchValue(const QueryDataEntry& entry, std::string_view value) {
    return std::ranges::any_of(entry.GetFieldIterator(),
                               [&](const FieldText& field) { return Text::ContainsIgnoringCase(field.Text, value); });
}

bool SearchQuery::MatchField(const QueryDataEntry& entry, const FieldSearch& search) {
    // The first field with that key decides; an event without such a field does not match.
    for (const auto& [field, text] : entry.GetFieldIterator())
        if (Text::EqualsIgnoringCase(field.Key, search.Key))
            return (search.Contains ? Text::ContainsIgnoringCase : Text::EqualsIgnoringCase)(text, search.Value);
    return false;
}

}
