#pragma once

#include "framework/Sequences/SequenceConfig.h"

namespace Velmor::Sequences {

/// Where a sequence stands.
struct SerializedSequenceData {
    /// Writes it to the stored settings.
    void Serialize() const;
    std::string ToString() const;

    std::vector<int> returns; ///< The hashes of the exhausted entries, in the order they were used up.
    int index = 0;
    std::string key;
};

/// The part of `Sequence` that does not depend on what its entries are: the walk over their positions.
class ASequence : public Engine::Object {
public:
    /// The entries from the start index to the end index.
    int TotalCount() const { return _config.GetTotalCount(_entryCount); }
    /// Goes down with each entry handed out, unless the sequence wraps without using entries up.
    int RemainingCount() const { return _remainingCount; }

protected:
    ASequence(std::string_view key, SequenceConfig config, int entryCount);

    /// The position of the entry to hand out now, if there is one.
    std::optional<int> TakeNextIndex();
    void MarkExhausted(int hash);
    static void LogNullEntry(std::string_view key, int index);

private:
    /// Entries with the same hash are exhausted together.
    virtual int HashAt(int index) const = 0;
    virtual bool Accepts(int index, bool isLast) const = 0;

    int GetNextIndex(int index, bool isLast) const;
    bool IsExhausted(int hash) const;
    void PrepareEntryForReturn(int index);

    SequenceConfig _config;
    SerializedSequenceData _data;
    int _entryCount;
    int _remainingCount;
};

}
