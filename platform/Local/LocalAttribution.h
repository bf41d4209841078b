#pragma once

#include "platform/IAttribution.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Answers with the settings' test group and network, and keeps events in analytics.jsonl. It needs no token.
class LocalAttribution final : public LocalService, public IAttribution {
public:
    LocalAttribution() : LocalService("attribution") {}

    void Start(std::string_view) override;
    Engine::Task<std::string> FetchUserId() override;
    Engine::Task<std::optional<int>> FetchTestGroup() override;
    Engine::Task<Attribution> FetchAttribution() override;
    void LinkMediation() override;

    bool AddDimension(AttributionEvent& event, const std::string& key, const std::string& value) override;
    void Publish(const AttributionEvent& event) override;
};

}
