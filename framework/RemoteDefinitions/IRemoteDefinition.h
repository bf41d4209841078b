#pragma once

#include "framework/RemoteConfig/AConfigData.h"

namespace Velmor::RemoteDefinitions {

using RemoteConfig::ConfigData;

/// A definition whose record a remote value can replace, whole. The value is cached in stored settings under the same
/// key, for the next start.
class IRemoteDefinition {
public:
    virtual ~IRemoteDefinition() = default;

    virtual const std::string& RemoteConfigKey() const = 0;
    /// A record of another class is an error line, and changes nothing.
    virtual void OverrideData(const ConfigData& configData) = 0;
    virtual void SaveRemoteData() const = 0;

    /// The cached record, or null.
    ConfigData TryLoadRemoteData() const;
    /// Null for a text that holds no record, and, with an error line, for one that cannot be read. A member that is
    /// absent takes its declared default, not the authored value.
    ConfigData TryDeserializeRemoteData(std::string_view dataJson) const;

protected:
    virtual const Engine::Type& GetRemoteDataType() const = 0;

    void SaveRecord(const RemoteConfig::AConfigData& configData) const;
    static void LogMismatch(std::string_view definition, const Engine::Type& expected, const ConfigData& configData);
};

}
