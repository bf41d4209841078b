#pragma once

#include "framework/Tracking/Adapters/ITrackingAdapter.h"

namespace Velmor::Tracking {

/// Sends each event on through the services SDK; a successful purchase also to the social network.
class VelmorSDKAdapter final : public ITrackingAdapter {
public:
    void PublishGameEvent(const CustomGameEvent& event, std::optional<double> duration) override;
    void PublishLevelProgressionEvent(const LevelProgression& progression) override;
    void PublishCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                       std::optional<double> duration) override;
};

/// The SDK is a layer below this one and so part of every build: this never declines.
class VelmorSDKAdapterCreator final : public Engine::Object, public ITrackingAdapterCreator {
public:
    std::string AdapterName() const override { return "VelmorSDKAdapter"; }
    std::unique_ptr<ITrackingAdapter> TryCreateAdapter(ITrackingSystem&, const TrackingConfig&) override {
        return std::make_unique<VelmorSDKAdapter>();
    }
};

}
