#pragma once

#include "engine/App/Application.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Ui/Controls/Button.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "platform/Local/LocalServices.h"
#include "sdk/VelmorSDK.h"
#include "tests/Support/EngineTest.h"

namespace Velmor {

/// The game's content, a data folder and the stand-ins. Change settings and remote values, then call `StartSdk`.
class SdkTest : public Engine::EngineTest {
protected:
    SdkTest() {
        MountGameContent();
        Prepare();
    }

    /// Starts the SDK, and gives services that answer well the time to do so.
    static void StartSdk() {
        VelmorSDKInitializer::OnRuntimeMethodLoad();
        StepSeconds(0.5);
    }

    /// As the next launch would find things; the SDK is not started yet.
    void Relaunch() {
        Engine::StoredSettings::Flush();
        Reboot();
        Prepare();
    }

    static void Remote(std::string_view key, std::string_view json) {
        Platform::LocalRemoteConfig::StoreValue(key, Engine::Json::Parse(json));
    }
    static void Service(const std::string& name, Platform::EAnswer answer) {
        Platform::LocalSettings::Current().answers[name] = answer;
    }

    /// The lines of one of the stand-ins' files.
    std::vector<Engine::Json> Records(std::string_view file) const {
        std::vector<Engine::Json> records;
        const std::string text = Engine::Files::Read(folder / "data/services" / file).value_or("");
        for (const std::string& line : Engine::Text::Split(text, '\n'))
            if (!line.empty()) records.push_back(Engine::Json::Parse(line));
        return records;
    }

    /// The events of that name that one service received, as JSON without their name, time and session.
    std::vector<std::string> Received(std::string_view service, std::string_view event) const {
        std::vector<std::string> received;
        for (Engine::Json& record : Records("analytics.jsonl")) {
            if (record.Take("service") != Engine::Json(service) || record.Take("event") != Engine::Json(event))
                continue;
            record.Take("time");
            if (record.Find("parameters")->IsMap()) record.Find("parameters")->Take("session_id");
            received.push_back(record.ToString());
        }
        return received;
    }

    static bool Shows(std::string_view name) { return static_cast<bool>(Engine::Scenes::FindByName(name)); }
    static void Press(std::string_view name) {
        Engine::Scenes::FindByName(name)->GetComponent<Engine::Button>()->Click();
    }

private:
    void Prepare() {
        Engine::Application::SetInfo(
            {.name = "Mirrowen", .identifier = "test.game", .version = "1.4", .versionCode = 40});
        Engine::WallClock::Set(*Engine::DateTime::ParseRoundTrip("2026-06-15T12:00:00Z"));
        Engine::DataFolder::Open(folder / "data");
        Platform::InstallLocalServices();
    }
};

}
