/*
 * Declares the step that applies a segment's configs, and the record its callback receives for
 * each one applied.
 */
#pragma once

#include "sdk/Segmentation/IConfigHandler.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

struct ConfigAppliedEventArgs {
    // Refers to the caller's segment, so a listener that keeps the data beyond the callback must
    // copy it.
    const UserSegmentationInfo& SegmentationInfo;
    // Qualified because the member has the same name as its type.
    Velmor::ConfigType ConfigType;
    bool IsPended; ///< It was applied only at a first impression.
};

/// Applies the configs that a segment names.
class ConfigProcessor {
public:
    static void ApplyConfigsForSegment(const UserSegmentationInfo& segment,
                                       const std::function<void(const ConfigAppliedEventArgs&)>& onConfigApplied,
                                       bool isPended);

private:
    static constexpr VelmorLogger Logger{"ConfigProcessor"};

    using Handlers = Engine::OrderedMap<ConfigType, std::unique_ptr<IConfigHandler>>;

    static Handlers GetConfigHandlers(const UserSegmentationInfo& segment);
};

}
