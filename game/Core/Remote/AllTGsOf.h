#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Core {

inline constexpr size_t TestGroupCount = 3;

/// The selected test group's place in a table by group. A group outside 1 to 3, as before the first start-up is
/// through, counts as the first.
size_t SelectedGroupSlot();

/// A remote record with an `Entry` for each test group: `struct AllTGsShopData : AllTGsOf<ShopData> {};`.
template <class Entry> struct AllTGsOf {
    static void Describe(Engine::TypeBuilder<AllTGsOf>& type) {
        type.Field("TargetGroupInfos", &AllTGsOf::TargetGroupInfos);
    }
    template <class Record> static void DescribeSubclass(Engine::TypeBuilder<Record>& type) {
        if constexpr (!std::same_as<Record, AllTGsOf>) type.template Base<AllTGsOf>();
    }

    bool HasSelected() const { return SelectedGroupSlot() < TargetGroupInfos.size(); }
    const Entry& Selected() const { return TargetGroupInfos.at(SelectedGroupSlot()); }

    std::vector<Entry> TargetGroupInfos = std::vector<Entry>(TestGroupCount);
};

template <class Record>
concept PerGroupRecord = requires(const Record& record) { record.HasSelected(); };

}
