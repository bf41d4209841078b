#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Objects/TypeName.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Core {

/// A way to a remote parameter's record on which a tester can put another.
class ARemoteConfigBus : public Engine::Asset {
public:
    /// The parameter's key.
    virtual std::string Name() const = 0;
    /// The current record, indented for editing.
    virtual std::string GetConfigDataJson() const = 0;
    /// Whether the text was accepted. The current record's own text is, but stores nothing.
    bool TryOverrideConfigData(std::string_view configDataJson);
    void ResetOverride();
    bool IsOverridden() const;

protected:
    std::string OverrideText() const;
    void StoreOverride(std::string_view json);
    void LogUnusable(std::string_view json) const;

private:
    virtual std::string RecordName() const = 0;
    /// The text in the form that is stored. Throws `DataError` when it gives no usable record.
    virtual std::string Normalize(std::string_view json) const = 0;

    std::string OverrideKey() const { return Name() + "_Override"; }
};

/// The bus of one parameter. Name it as the base in the deriving class's `ENGINE_TYPE` line.
template <class Parameter> class ARemoteConfigBusOf : public ARemoteConfigBus {
public:
    using Record = typename Parameter::Record;

    static void Describe(Engine::TypeBuilder<ARemoteConfigBusOf>& type) {
        type.template Base<ARemoteConfigBus>()
            .Field("useMockData", &ARemoteConfigBusOf::useMockData)
            .Field("mockData", &ARemoteConfigBusOf::mockData);
    }

    /// The override; else the mock data, if that is switched on; else the remote value.
    Record GetConfigData() const {
        if (std::optional<Record> record = OverrideData()) return *std::move(record);
        return useMockData ? mockData : Parameter::Current();
    }
    void OverrideConfigData(const Record& data) { StoreOverride(Engine::ToJson(data)); }

    std::string Name() const final { return Engine::TypeOf<Parameter>().Name(); }
    std::string GetConfigDataJson() const final {
        return Engine::ToJson(GetConfigData(), Engine::EJsonLayout::Indented);
    }

    void OnFieldsChanged() override {
        if constexpr (PerGroupRecord<Record>)
            if (mockData.TargetGroupInfos.size() < TestGroupCount)
                throw Engine::DataError("mockData needs an entry for every test group.");
    }

private:
    std::string RecordName() const final { return Engine::ShortTypeName(typeid(Record)); }
    std::string Normalize(std::string_view json) const final {
        return Engine::ToJson(RemoteUtility::ReadUsable<Record>(json));
    }

    std::optional<Record> OverrideData() const {
        if (!IsOverridden()) return std::nullopt;
        try {
            return RemoteUtility::ReadUsable<Record>(OverrideText());
        } catch (const Engine::DataError&) {
            LogUnusable(OverrideText());
            return std::nullopt;
        }
    }

    bool useMockData = false;
    Record mockData;
};

/// The buses that testers are offered.
class RemoteOverrideBusCollection final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<RemoteOverrideBusCollection>& type);

    const std::vector<Engine::Ref<ARemoteConfigBus>>& RemoteConfigBuses() const { return remoteConfigBuses; }

private:
    std::vector<Engine::Ref<ARemoteConfigBus>> remoteConfigBuses;
};

}
