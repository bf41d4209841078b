/*
 * Walks the positions of a sequence, skipping entries that are exhausted or refused, and records
 * where it stands. The derived class supplies each entry's hash and verdict through `HashAt` and
 * `Accepts`; this class knows positions alone. `_data` carries the walk from call to call.
 */
#include "framework/Sequences/ASequence.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Sequences {

using namespace Engine;

namespace {

struct SequenceInitializationException : std::runtime_error {
    using runtime_error::runtime_error;
};

}

void SerializedSequenceData::Serialize() const {
    StoredSettings::SetInt(key + "_index", index);
    StoredSettings::SetString(key + "_returns", Text::Join(returns, ","));
}

std::string SerializedSequenceData::ToString() const {
    return fmt::format("(index={}, returns={}", index, Text::Join(returns, ","));
}

// `TotalCount` reads `_config` and `_entryCount`, so both must stay declared before
// `_remainingCount`.
ASequence::ASequence(std::string_view key, SequenceConfig config, int entryCount)
    : _config(config), _data{.index = config.GetStartIndex(entryCount), .key = fmt::format("Sequence_{}", key)},
      _entryCount(entryCount), _remainingCount(TotalCount()) {}

std::optional<int> ASequence::TakeNextIndex() {
    const int end = _config.GetEndIndex(_entryCount);
    int position = _data.index;
    std::optional<int> found;
    // A wrapping walk gets one lap, so it ends even if nothing fits: with start 1, end 3 and
    // position 3 it tries 3, 1, 2. Otherwise it tries what is left up to the end: from position 1
    // to end 3, 3 tries.
    for (int budget = _config.wrapAround ? TotalCount() : end - position + 1; budget > 0 && !found; --budget) {
        if (!IsExhausted(HashAt(position)) && Accepts(position, position == end)) found = position;
        // Moves on after a hit too, so that a continuous sequence next begins behind the entry it
        // handed out. Without wrapping, entries refused on the way are not tried again.
        position = GetNextIndex(position, position == end);
    }

    // Comes before the save, so the record includes an entry that this call exhausts.
    if (found) PrepareEntryForReturn(*found);
    // The record holds the position at which this call began.
    if (_config.autoSave) _data.Serialize();
    if (_config.continuous) _data.index = position;
    return found;
}

void ASequence::MarkExhausted(int hash) {
    if (!IsExhausted(hash)) _data.returns.push_back(hash);
}

void ASequence::LogNullEntry(std::string_view key, int index) {
    // The exception is made for the log and not thrown, so the sequence is still built.
    Log::Exception(std::make_exception_ptr(SequenceInitializationException(
        fmt::format("Sequence '{}' initialized where Entries[{}] is null!", key, index))));
}

int ASequence::GetNextIndex(int index, bool isLast) const {
    if (!isLast) return index + 1;
    return _config.wrapAround ? _config.GetStartIndex(_entryCount) : index;
}

bool ASequence::IsExhausted(int hash) const {
    return std::ranges::count(_data.returns, hash) > 0;
}

void ASequence::PrepareEntryForReturn(int index) {
    if (_config.autoExhaust) MarkExhausted(HashAt(index));
    if (_config.autoExhaust || !_config.wrapAround) --_remainingCount;
}

}
