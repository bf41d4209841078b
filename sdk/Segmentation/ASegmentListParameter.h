#pragma once

#include "engine/Core/Text/Text.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigParameter.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// A parameter of the SDK's own: a list of records under one key, each of which belongs to a segment. It keeps nothing
/// and reads the activated text whenever it is asked. A text that cannot be read is logged and gives no records.
template <class Record> class ASegmentListParameter : public VelmorRemoteConfigParameter {
public:
    static void Describe(Engine::TypeBuilder<ASegmentListParameter>& type) {
        type.template Base<VelmorRemoteConfigParameter>();
    }

    Engine::Json GetDefaultValue() const final { return Engine::Json::List(); }
    void SetValue(const std::string& text) final {
        if (!text.empty()) Read(text, "Failed to set parameter values from remote: ");
    }

    std::vector<Record> GetValue() const {
        const std::string text = ActivatedText();
        _logger.Debug("Fetched data from remote:  {}", text);
        return Read(text, "Failed to deserialize data from remote:  ");
    }

protected:
    ASegmentListParameter(std::string_view rootKey, std::string_view logTag) : _logger(logTag), _rootKey(rootKey) {}

    VelmorLogger _logger;

private:
    std::vector<Record> Read(const std::string& text, std::string_view failure) const {
        try {
            if (text.empty()) throw Engine::DataError("JSON data is null or empty.");
            const Engine::Json json = Engine::Json::Parse(text);
            std::vector<Record> records;
            if (json == GetDefaultValue()) return records;
            for (const auto& [key, list] : json.Members())
                if (Engine::Text::EqualsIgnoringCase(key, _rootKey)) Engine::ReadValue(records, list);
            return records;
        } catch (const Engine::DataError& error) {
            _logger.Error("{}{}", failure, error.what());
            return {};
        }
    }

    std::string_view _rootKey;
};

}
