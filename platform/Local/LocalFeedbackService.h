#pragma once

#include "platform/IFeedbackService.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Posts to the settings' feedback host. With none, it accepts the report into feedback.jsonl, without its headers.
class LocalFeedbackService final : public LocalService, public IFeedbackService {
public:
    LocalFeedbackService() : LocalService("feedback") {}

    Engine::Task<Engine::WebResponse> Post(Engine::WebRequest request) override;
};

}
