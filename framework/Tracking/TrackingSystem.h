/*
 * Declares the tracking system and the interface under which the module binds it. The system joins
 * the table, the event tracker, the game's data provider and the query storage. Track reads the
 * table and tracker from the concrete class, while the provider and storage can be replaced
 * through the interface at run time.
 */
#pragma once

#include "framework/Systems/API/ISystem.h"
#include "framework/Tracking/EventTracker.h"
#include "framework/Tracking/Query/ITrackingQueryStorage.h"

namespace Velmor::Tracking {

// The table and the tracker are left out of this interface; Track uses the concrete class to get
// at them.
class ITrackingSystem : public Systems::ISystem {
public:
    /// Empty until the game installs one; events then take their context from the stub.
    virtual Engine::Ref<ITrackingDataProvider> DataProvider() const = 0;
    /// The recorder's storage, or an empty one while there is no recorder.
    virtual Engine::Ref<ITrackingQueryStorage> QueryStorage() const = 0;
    virtual void SetTrackingDataProvider(Engine::Ref<ITrackingDataProvider> provider) = 0;
    virtual void SetQueryStorage(Engine::Ref<ITrackingQueryStorage> storage) = 0;
};

using AdapterCreators = std::vector<std::unique_ptr<ITrackingAdapterCreator>>;

/// Makes the adapters and stands behind `Track`.
class TrackingSystem final : public Engine::Object, public ITrackingSystem {
public:
    TrackingSystem(const AdapterCreators& adapterCreators, const TrackingConfig& config);

    Engine::Ref<ITrackingDataProvider> DataProvider() const override { return _dataProvider; }
    Engine::Ref<ITrackingQueryStorage> QueryStorage() const override { return _queryStorage; }
    // Takes effect with the next Track::DataProvider call, which asks the system anew each time.
    void SetTrackingDataProvider(Engine::Ref<ITrackingDataProvider> provider) override { _dataProvider = provider; }
    void SetQueryStorage(Engine::Ref<ITrackingQueryStorage> storage) override { _queryStorage = storage; }

    const TrackingConfig& Config() const { return *_config; }
    // Const, so callers can send events through it while adding adapters stays with this class.
    const EventTracker& Tracker() const { return _eventTracker; }

private:
    void CreateAdapters(const AdapterCreators& adapterCreators);

    Engine::Ref<const TrackingConfig> _config;
    EventTracker _eventTracker;
    // Has to stay declared before _queryStorage, whose initial value refers to it.
    StubQueryDataStorage _stubStorage;
    Engine::Ref<ITrackingDataProvider> _dataProvider;
    Engine::Ref<ITrackingQueryStorage> _queryStorage = _stubStorage;
};

}
