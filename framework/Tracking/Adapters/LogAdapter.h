/*
 * Declares the log writer for tracked events and the settings entry that creates it. The entry
 * hands its line style to the adapter's constructor, so a later change of the setting does not
 * reach an adapter that exists.
 */
#pragma once

#include "engine/Core/Types/TypeBuilder.h"
#include "framework/Tracking/Adapters/ITrackingAdapter.h"

namespace Velmor::Tracking {

/// Writes each event as one entry of the log.
class LogAdapter final : public ITrackingAdapter {
public:
    explicit LogAdapter(bool multiline) : _separator(multiline ? "\n" : " | ") {}

    void PublishGameEvent(const CustomGameEvent& event, std::optional<double> duration) override;
    void PublishLevelProgressionEvent(const LevelProgression& progression) override;
    void PublishCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                       std::optional<double> duration) override;

private:
    // Takes the parts by value because it appends the duration to them.
    void Write(std::vector<std::string> parts, std::optional<double> duration = {}) const;

    std::string _separator;
};

class LogAdapterCreator final : public Engine::Object, public ITrackingAdapterCreator {
public:
    static void Describe(Engine::TypeBuilder<LogAdapterCreator>& type);

    std::string AdapterName() const override { return "LogAdapter"; }
    bool IsWanted() const override { return activeInReleaseBuild; }
    std::unique_ptr<ITrackingAdapter> TryCreateAdapter(ITrackingSystem&, const TrackingConfig&) override;

private:
    // Off by default: unless the settings turn it on, IsWanted is false and no adapter is made.
    bool activeInReleaseBuild = false;
    bool multiline = false;
};

}
