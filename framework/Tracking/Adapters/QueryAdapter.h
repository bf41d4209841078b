#pragma once

#include "framework/Tracking/Adapters/ITrackingAdapter.h"
#include "framework/Tracking/Query/QueryDataStorage.h"

namespace Velmor::Tracking {

/// The recorder for testers: keeps every event in a storage that grades it, and in a file that outlasts a restart.
class QueryAdapter final : public Engine::Object, public ITrackingAdapter {
public:
    QueryAdapter(const TrackingConfig& config, bool suspendOnFocusLoss, std::string_view fileNameWithoutExtension);

    QueryDataStorage& DataStorage() { return _dataStorage; }

    void PublishGameEvent(const CustomGameEvent& event, std::optional<double>) override;
    void PublishLevelProgressionEvent(const LevelProgression& progression) override;
    /// These come without an event id, so there is nothing to record.
    void PublishCustomProgressionEvent(const CustomProgressionEvent&, const ProgressionTexts&,
                                       std::optional<double>) override {}

private:
    void OnFocusChanged(bool hasFocus);

    QueryDataStorage _dataStorage;
};

class QueryAdapterCreator final : public Engine::Object, public ITrackingAdapterCreator {
public:
    static void Describe(Engine::TypeBuilder<QueryAdapterCreator>& type);

    std::string AdapterName() const override { return "QueryAdapter"; }
    bool IsWanted() const override;
    std::unique_ptr<ITrackingAdapter> TryCreateAdapter(ITrackingSystem& system, const TrackingConfig& config) override;

private:
    bool activeInReleaseBuild = false;
    bool activeInDevelopmentBuild = false;
    bool suspendOnFocusLoss = true;
};

}
