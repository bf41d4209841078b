/*
 * Holds one typed record that observers can follow while its source changes from authored default
 * to remote value. Remote data arrives as the untyped base, is checked against `TData`, and
 * replaces the whole record rather than single fields.
 */
#pragma once

#include "framework/Core/Definitions/ADefinition.h"
#include "framework/Core/Observables/Observable.h"
#include "framework/RemoteDefinitions/IRemoteDefinition.h"

namespace Velmor::RemoteDefinitions {

/// A definition with one record: `defaultData`, until a remote value replaces it.
template <std::derived_from<RemoteConfig::AConfigData> TData>
class ARemoteDefinition : public Core::ADefinition, public IRemoteDefinition {
public:
    using Record = std::shared_ptr<const TData>;

    static void Describe(Engine::TypeBuilder<ARemoteDefinition>& type) {
        type.template Base<ADefinition>()
            .Field("remoteConfigKey", &ARemoteDefinition::remoteConfigKey)
            .Field("defaultData", &ARemoteDefinition::defaultData);
    }

    /// Its value is never null.
    const Core::IObservable<Record>& RemoteData() const { return _remoteData; }

    const std::string& RemoteConfigKey() const override { return remoteConfigKey; }
    void OverrideData(const ConfigData& configData) override {
        // The cast gives null for a record of another class and for a null pointer alike; the
        // current record then stays.
        if (const Record record = std::dynamic_pointer_cast<const TData>(configData))
            _remoteData.Set(record);
        else
            LogMismatch(Name(), GetRemoteDataType(), configData);
    }
    void SaveRemoteData() const override { SaveRecord(*_remoteData.Value()); }

    // Publishes a copy, so later edits of `defaultData` do not reach those who hold the record.
    void OnFieldsChanged() override { _remoteData.Set(std::make_shared<TData>(defaultData)); }

private:
    const Engine::Type& GetRemoteDataType() const override { return Engine::TypeOf<TData>(); }

    std::string remoteConfigKey;
    TData defaultData;
    // Starts with an empty record, so `SaveRemoteData` can dereference it even before
    // `OnFieldsChanged` has run.
    Core::Observable<Record> _remoteData{std::make_shared<TData>()};
};

}
