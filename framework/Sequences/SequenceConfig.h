#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor::Sequences {

/// How a sequence walks its entries.
struct SequenceConfig {
    static const SequenceConfig Empty;
    static const SequenceConfig Default;
    static const SequenceConfig AutoSave;

    static void Describe(Engine::TypeBuilder<SequenceConfig>& type);

    /// The start and end indices, brought within the entries.
    int GetStartIndex(int entryCount) const;
    int GetEndIndex(int entryCount) const;
    /// 0 or less when there is nothing from the start to the end.
    int GetTotalCount(int entryCount) const;
    std::string ToString() const;

    bool wrapAround = false;  ///< After the end, the walk goes on at the start.
    bool continuous = true;   ///< Each call begins where the last one stopped, rather than at the start.
    bool autoExhaust = false; ///< An entry is handed out once at most.
    bool autoSave = false;    ///< Each call leaves a record in the stored settings, which is never read back.
    int startIndex = 0;
    int endIndex = -1; ///< Anything outside the entries means the last.
};

inline constexpr SequenceConfig SequenceConfig::Empty{.continuous = false};
inline constexpr SequenceConfig SequenceConfig::Default{};
inline constexpr SequenceConfig SequenceConfig::AutoSave{.autoSave = true};

}
