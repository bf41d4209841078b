#pragma once

#include "platform/IHaptics.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Notes in services/haptics.jsonl what a hand would have felt.
class LocalHaptics final : public LocalService, public IHaptics {
public:
    LocalHaptics() : LocalService("haptics") {}

    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void Play(EHapticPreset preset) override;

private:
    bool _isEnabled = true;
};

}
