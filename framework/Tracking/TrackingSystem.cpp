/*
 * Builds the tracking system: it asks each creator for an adapter, gives those that succeed to the
 * event tracker, and then makes itself the target of Track.
 */
#include "framework/Tracking/TrackingSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

ENGINE_TYPE(TrackingSystem, Object, ITrackingSystem, Systems::ISystem);

TrackingSystem::TrackingSystem(const AdapterCreators& adapterCreators, const TrackingConfig& config) : _config(config) {
    CreateAdapters(adapterCreators);
    // Comes last, so Track does not reach this system until its adapters are in place.
    Track::Initialize(*this);
}

void TrackingSystem::CreateAdapters(const AdapterCreators& adapterCreators) {
    // Not fatal: the constructor goes on, and Track gets a system whose tracker had no adapter
    // added.
    if (adapterCreators.empty())
        return Log::Error("[Tracking] Tracking Module has not been set up. Please ensure you add Adapters to your "
                          "Tracking Module.");

    const size_t count = adapterCreators.size();
    std::vector<std::string> names;
    // The names are logged before any adapter is made, so the log shows what was to run even if a
    // creator throws.
    for (const auto& creator : adapterCreators)
        names.push_back(Text::Replace(AsObject(*creator).GetType().FullName(), "::", "."));
    Log::Info("[Tracking] Running {} adapter creators:\n{}", count, OwnText{Text::Join(names, "\n")});

    for (size_t i = 0; i < count; ++i) {
        ITrackingAdapterCreator& creator = *adapterCreators[i];
        // The creator receives this system while its constructor is still running: the members
        // exist, but the tracker holds just the adapters made so far. A null result is logged, and
        // the loop goes on with the next creator.
        if (std::unique_ptr<ITrackingAdapter> adapter = creator.TryCreateAdapter(*this, *_config)) {
            Log::Info("[Tracking] ({}/{}) Adapter creation success: {}", i + 1, count, creator.AdapterName());
            _eventTracker.Add(std::move(adapter));
        } else {
            Log::Warning("[Tracking] ({}/{}) Adapter creation failure: {}", i + 1, count, creator.AdapterName());
        }
    }
}

}
