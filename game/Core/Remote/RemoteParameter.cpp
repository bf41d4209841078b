/*
 * Takes a fetched text into the stored settings and turns the stored text into a record at the
 * next read. SetValue only stores the text and marks the record as stale. Refresh compares the
 * stored text and the selected group with those of the last parse, and Parse falls back to the
 * defaults when the text is refused.
 */
#include "game/Core/Remote/RemoteParameter.h"

#include "engine/Core/Storage/StoredSettings.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ARemoteParameter, Velmor::VelmorRemoteConfigParameter);

void ARemoteParameter::SetValue(const std::string& text) {
    try {
        if (Rules().storesOnlyRecords && !HoldsRecord(text)) return;
    } catch (const DataError& error) {
        return Log::Error("{}: the fetched value is ignored: {}", Key(), error.what());
    }
    StoredSettings::SetString(Key(), text);
    StoredSettings::Flush();
    // A fetch is logged at the next read, even when it brought the text already stored.
    _textAndGroup.reset();
}

void ARemoteParameter::Refresh() {
    if (_defaultJson.empty()) _defaultJson = GetDefaultValue().ToString();
    const std::string text = StoredSettings::GetString(Key(), _defaultJson);
    // The group is compared too, because a text is usable only if it has an entry for the selected
    // group.
    std::pair source(text, SelectedGroupSlot());
    if (source == _textAndGroup) return;
    Parse(text);
    _textAndGroup = std::move(source);

    // Reads come several times a frame, so only a new value is logged.
    const RemoteRules rules = Rules();
    const std::string_view logName = rules.logName.value_or(Key());
    if (!logName.empty() && (rules.logsStoredText || _failure.empty()))
        Log::Info("{}: GetValue: {}", logName, rules.logsStoredText ? text : _recordJson);
    if (!_failure.empty())
        Log::Error("{}Failed to convert Json data. Serialized data:\n{}\nExpected:\n{}\n{}", rules.errorPrefix, text,
                   _defaultJson, _failure);
}

void ARemoteParameter::Parse(const std::string& text) {
    try {
        _recordJson = Adopt(text, Rules().mode);
        _failure.clear();
    } catch (const DataError& error) {
        // A refused text leaves the record as it was, so the defaults are adopted explicitly. The
        // reason is kept for Refresh to log.
        _recordJson = Adopt(_defaultJson, Rules().mode);
        _failure = error.what();
    }
}

}
