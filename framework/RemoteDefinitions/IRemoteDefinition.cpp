/*
 * Turns stored or fetched text into a definition's record, and writes records back. The cached
 * text goes through the same parser as a fetched value, so both meet the same checks. Every
 * failure the parser expects ends as a null record, which callers take as "keep what you have".
 */
#include "framework/RemoteDefinitions/IRemoteDefinition.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::RemoteDefinitions {

using namespace Engine;
using RemoteConfig::AConfigData;

ConfigData IRemoteDefinition::TryLoadRemoteData() const {
    return TryDeserializeRemoteData(StoredSettings::GetString(RemoteConfigKey()));
}

ConfigData IRemoteDefinition::TryDeserializeRemoteData(std::string_view dataJson) const {
    // A blank text is the ordinary case of no value, so it gets no error line.
    if (Text::IsBlank(dataJson)) return nullptr;

    const Type& type = GetRemoteDataType();
    try {
        const Json json = Json::Parse(dataJson);
        if (json.IsNull()) return nullptr;
        // Made from the definition's own record type, so that the reader fills the derived class's
        // fields and not just those of `AConfigData`.
        std::unique_ptr<AConfigData> record = type.CreateAs<AConfigData>();
        Reader{EJsonMode::Defaults}.ReadFields(*record, json);
        return record;
    } catch (const DataError& error) {
        Log::Error("Failed to convert Json data. Serialized data:\n{}\nExpected Type:\n{}\n{}", dataJson, type.Name(),
                   error.what());
        return nullptr;
    }
}

void IRemoteDefinition::SaveRecord(const AConfigData& configData) const {
    StoredSettings::SetString(RemoteConfigKey(), configData.ToJson());
    StoredSettings::Flush();
}

void IRemoteDefinition::LogMismatch(std::string_view definition, const Type& expected, const ConfigData& configData) {
    Log::Error("Config of definition '{}' does not match expected type. Expected '{}' but was '{}'", definition,
               expected.Name(), configData ? configData->GetType().Name() : "null");
}

}
