#pragma once

#include "game/Core/Remote/RemoteUtility.h"
#include "sdk/AppServices/VelmorFirebaseManager.h"

/// Registers a parameter, in its .cpp: `REMOTE_PARAMETER(ShopRemoteConfig);`.
#define REMOTE_PARAMETER(Parameter) ENGINE_TYPE(Parameter, ::Ostrand::Core::ARemoteParameter)

namespace Ostrand::Core {

/// Where a parameter departs from the usual.
struct RemoteRules {
    /// What stands before ": GetValue: " in the line logged for each new value: by default the key. With "", none is.
    std::optional<std::string_view> logName;
    std::string_view errorPrefix;
    Engine::EJsonMode mode = Engine::EJsonMode::Lenient;
    /// A fetched text that holds no record is dropped, and the stored one stays.
    bool storesOnlyRecords = false;
    /// Reads log the stored text as it stands, even a bad one, in place of the record that it gave.
    bool logsStoredText = false;
};

/// The part of `RemoteParameter` that does not depend on its record.
class ARemoteParameter : public Velmor::VelmorRemoteConfigParameter {
public:
    void SetValue(const std::string& text) final;

protected:
    /// Brings the record up to date with the stored text, and logs a new record or what is wrong with the text.
    void Refresh();

private:
    virtual RemoteRules Rules() const { return {}; }
    /// Throws `DataError` for a text that is no record at all.
    virtual bool HoldsRecord(std::string_view text) const = 0;
    /// Makes this the current record and gives it back as JSON. Throws `DataError`, and changes nothing, for a bad one.
    virtual std::string Adopt(std::string_view text, Engine::EJsonMode mode) = 0;

    void Parse(const std::string& text);

    /// What the record was read from, so that it is parsed again only after a change.
    std::optional<std::pair<std::string, size_t>> _textAndGroup;
    std::string _defaultJson;
    std::string _recordJson;
    std::string _failure;
};

/// A remote value of the game. The fetched text is kept in the stored settings, under the class's name; while there is
/// none, or it cannot be used, the defaults hold. `Parameter` is the deriving class, which may override `Defaults` and
/// `Rules`.
template <class Parameter, class TRecord> class RemoteParameter : public ARemoteParameter {
public:
    using Record = TRecord;

    static Record Current() { return Velmor::VelmorFirebaseManager::GetRemoteConfigValue<Parameter>(); }
    /// The selected test group's entry; that of the defaults when the record has too few.
    static auto Selected()
        requires PerGroupRecord<Record>
    {
        const Record current = Current();
        if (current.HasSelected()) return current.Selected();
        const Parameter parameter;
        return static_cast<const RemoteParameter&>(parameter).Defaults().Selected();
    }

    Record GetValue() {
        Refresh();
        return _record;
    }
    Engine::Json GetDefaultValue() const final { return Engine::WriteValue(Defaults()); }

private:
    virtual Record Defaults() const { return {}; }

    bool HoldsRecord(std::string_view text) const final { return RemoteUtility::FromJson<Record>(text).has_value(); }
    std::string Adopt(std::string_view text, Engine::EJsonMode mode) final {
        _record = RemoteUtility::ReadUsable<Record>(text, mode);
        return Engine::ToJson(_record);
    }

    Record _record;
};

}
