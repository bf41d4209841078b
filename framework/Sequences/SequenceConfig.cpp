/*
 * Works out the range of positions that a sequence walks from indices that content may set to
 * anything.
 */
#include "framework/Sequences/SequenceConfig.h"

namespace Velmor::Sequences {

using namespace Engine;

void SequenceConfig::Describe(TypeBuilder<SequenceConfig>& type) {
    type.Field("wrapAround", &SequenceConfig::wrapAround)
        .Field("continuous", &SequenceConfig::continuous)
        .Field("autoExhaust", &SequenceConfig::autoExhaust)
        .Field("autoSave", &SequenceConfig::autoSave)
        .Field("startIndex", &SequenceConfig::startIndex)
        .Field("endIndex", &SequenceConfig::endIndex);
}

int SequenceConfig::GetStartIndex(int entryCount) const {
    // With 4 entries, a start of 9 becomes 3 and one of -2 becomes 0. The outer `max` also turns
    // the -1 of an empty list into 0.
    return std::max(0, std::min(startIndex, entryCount - 1));
}

int SequenceConfig::GetEndIndex(int entryCount) const {
    // With 4 entries, both -1 and 7 give 3. An empty list gives -1.
    return endIndex >= 0 && endIndex < entryCount ? endIndex : entryCount - 1;
}

int SequenceConfig::GetTotalCount(int entryCount) const {
    // Both ends count: 1 to 3 is 3 entries. An empty list gives -1 - 0 + 1 = 0, and a start of 3
    // with an end of 1 gives -1.
    return GetEndIndex(entryCount) - GetStartIndex(entryCount) + 1;
}

std::string SequenceConfig::ToString() const {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("wrapAround={}, continuous={}, autoSave={}, autoExhaust={}, startIndex={}, endIndex={}",
                       word(wrapAround), word(continuous), word(autoSave), word(autoExhaust), startIndex, endIndex);
}

}
