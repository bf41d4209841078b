/*
 * Records tracked events in a query storage that is also streamed to a file. The constructor
 * restores what the file holds and then opens the stream, which focus changes can pause and
 * quitting stops. The creator picks the file name, builds the adapter and hands its storage to the
 * tracking system.
 */
#include "framework/Tracking/Adapters/QueryAdapter.h"

#include "engine/App/Application.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Tracking/TrackingSystem.h"

namespace Velmor::Tracking {

using namespace Engine;

QueryAdapter::QueryAdapter(const TrackingConfig& config, bool suspendOnFocusLoss,
                           std::string_view fileNameWithoutExtension)
    : _dataStorage(config, fmt::format("{}.trq", fileNameWithoutExtension)) {
    _dataStorage.RestoreFromDisk();
    _dataStorage.StartFileStream();
    // Without this setting the stream stays open in the background; the stop on quitting is
    // subscribed either way.
    if (suspendOnFocusLoss) Application::OnFocus.Subscribe(this, &QueryAdapter::OnFocusChanged);
    Application::OnQuit.Subscribe(&_dataStorage, &QueryDataStorage::StopFileStream);
}

void QueryAdapter::PublishGameEvent(const CustomGameEvent& event, std::optional<double>) {
    _dataStorage.LogEvent(event);
}

void QueryAdapter::PublishLevelProgressionEvent(const LevelProgression& progression) {
    // A progression without a causing event has nothing to convert and is skipped. The builder is
    // used at once, as it is valid only during the call.
    if (progression.Builder) _dataStorage.LogEvent(progression.Builder->ToCustomGameEvent());
}

void QueryAdapter::OnFocusChanged(bool hasFocus) {
    hasFocus ? _dataStorage.StartFileStream() : _dataStorage.StopFileStream();
}

ENGINE_TYPE(QueryAdapterCreator, Object, ITrackingAdapterCreator);

void QueryAdapterCreator::Describe(TypeBuilder<QueryAdapterCreator>& type) {
    type.Field("activeInReleaseBuild", &QueryAdapterCreator::activeInReleaseBuild)
        .Field("activeInDevelopmentBuild", &QueryAdapterCreator::activeInDevelopmentBuild)
        .Field("suspendOnFocusLoss", &QueryAdapterCreator::suspendOnFocusLoss);
}

bool QueryAdapterCreator::IsWanted() const {
    // The release flag is enough in any build; the development flag counts just in development
    // builds.
    return activeInReleaseBuild || (activeInDevelopmentBuild && Application::Info().isDevelopmentBuild);
}

std::unique_ptr<ITrackingAdapter> QueryAdapterCreator::TryCreateAdapter(ITrackingSystem& system,
                                                                        const TrackingConfig& config) {
    if (!IsWanted()) return nullptr;
    const AppInfo& app = Application::Info();

    // Game id QM, app version 1.2.0 and 17 April give a name that ends in "(QM_v1.2.0)_04-17".
    // Runs on the same day with the same versions share it, and so find each other's file; the
    // year is not part of it.
    const std::string name = fmt::format("V{}_({}_v{})_{}", CustomGameEvent::Version, config.GameId(), app.version,
                                         WallClock::Now().ToString("MM-dd"));
    auto adapter = std::make_unique<QueryAdapter>(config, suspendOnFocusLoss, name);
    // The storage is a member of the adapter, so this reference holds only while the adapter
    // lives. Returning the pointer does not move the adapter itself.
    system.SetQueryStorage(adapter->DataStorage());
    return adapter;
}

}
