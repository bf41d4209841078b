#pragma once

#include "platform/IShareSheet.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// With no other apps to hand it to, copies the text to the clipboard and says so on a card that goes by itself. Each
/// share is noted in services/shared.jsonl.
class LocalShareSheet final : public LocalService, public IShareSheet {
public:
    LocalShareSheet() : LocalService("share") {}

    void Share(std::string_view text, std::string_view chooserTitle) override;
};

}
