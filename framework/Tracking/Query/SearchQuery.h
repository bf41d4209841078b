#pragma once

#include "framework/Tracking/Query/QueryDataEntry.h"

namespace Velmor::Tracking {

/// What a tester searches the recorded events for: free text, and groups such as (feature=sho) for a field that holds
/// a text, (feature==shop) for one that is it, (id=QM00042) and (validity=Invalid). Case never counts in a value.
struct SearchQuery {
    struct FieldSearch {
        std::string Key;
        std::string Value;
        bool Contains;
    };

    /// An unclosed group is logged and left as free text. Throws `std::invalid_argument` for an unknown validity.
    explicit SearchQuery(std::string searchText);

    /// A query with an id asks nothing else.
    bool Match(const QueryDataEntry& entry) const;

    std::optional<int> Id;
    std::string AnyText;
    std::vector<FieldSearch> Fields;
    std::optional<ETrackingValidity> Validity;

private:
    static std::optional<int> ParseId(std::string text);
    static bool MatchValue(const QueryDataEntry& entry, std::string_view value);
    static bool MatchField(const QueryDataEntry& entry, const FieldSearch& search);

    void AddGroup(std::string_view group);
    std::optional<std::string> TakeField(std::string_view key);
};

}
