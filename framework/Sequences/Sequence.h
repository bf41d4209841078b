#pragma once

#include "framework/Sequences/ASequence.h"

namespace Velmor::Sequences {

/// What an evaluator is asked about.
template <class T> struct SequenceEntry {
    const T& Data;
    int Index;
    bool IsLast;
};

/// Whether an entry may be handed out now.
template <class T> using RewardSequenceEvaluator = std::function<bool(const SequenceEntry<T>&)>;

/// What a sequence hands out. When it has nothing, every member has its default.
template <class T> struct SequenceResult {
    explicit operator bool() const { return exhaustCallback != nullptr; }

    int index = 0;
    T data{};
    std::function<void(int hash)> exhaustCallback;
};

/// Hands out the entries of a fixed list one at a time. One that does not wrap stays at its last entry, and hands that
/// out again for as long as it is accepted.
template <class T> class Sequence final : public ASequence {
public:
    /// Without an evaluator, every entry is accepted. Empty references among the entries are logged and left out.
    Sequence(std::string_view key, std::vector<T> entries, SequenceConfig config,
             RewardSequenceEvaluator<T> evaluator = {})
        : ASequence(key, config, RemoveNullEntries(key, entries)), _entries(std::move(entries)),
          _evaluator(std::move(evaluator)) {}
    Sequence(std::string_view key, std::vector<T> entries, RewardSequenceEvaluator<T> evaluator = {})
        : Sequence(key, std::move(entries), SequenceConfig::Default, std::move(evaluator)) {}

    SequenceResult<T> GetNextEntry() {
        const std::optional<int> index = TakeNextIndex();
        if (!index) return {};
        return {*index, _entries[*index], [self = Engine::Ref(this)](int hash) { self->MarkExhausted(hash); }};
    }

private:
    /// Answers with the number that are left.
    static int RemoveNullEntries(std::string_view key, std::vector<T>& entries) {
        if constexpr (requires(T entry) {
                          entry.GetHandle();
                          entry.Get();
                      }) {
            for (int index = static_cast<int>(entries.size()) - 1; index >= 0; --index)
                if (!entries[index]) LogNullEntry(key, index);
            std::erase(entries, T());
        }
        return static_cast<int>(entries.size());
    }

    /// A number itself, or a definition's id. Anything else goes by where it first stands, as addresses differ by run.
    int HashAt(int index) const override {
        const T& entry = _entries[index];
        if constexpr (std::integral<T>)
            return static_cast<int>(entry);
        else if constexpr (requires { entry.Id(); })
            return entry.Id();
        else
            return static_cast<int>(std::find(_entries.begin(), _entries.end(), entry) - _entries.begin());
    }

    bool Accepts(int index, bool isLast) const override {
        return !_evaluator || _evaluator({_entries[index], index, isLast});
    }

    std::vector<T> _entries;
    RewardSequenceEvaluator<T> _evaluator;
};

}
