/*
 * Builds a progression event, filling gaps from the data provider and the clock.
 */
#include "framework/Tracking/Events/CustomProgressionEvent.h"

#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Tracking/Track.h"

namespace Velmor::Tracking {

using namespace Engine;

std::string ToTrackingString(EProgressionAction action) {
    return Text::ToLower(EnumName(action));
}

// A position counts as given only when its Primary is set; otherwise the provider's replaces it
// whole. A time equal to DateTime() counts as none. The player's progression comes from the
// provider in either case.
CustomProgressionEvent::CustomProgressionEvent(EProgressionAction action, EventFeature feature,
                                               EventActionDetail actionDetail, EventLocation location,
                                               const EventLevelInfo& levelInfo, DateTime time)
    : Action(ToTrackingString(action)), ActionDetail(std::move(actionDetail)), Feature(std::move(feature)),
      Location(std::move(location)), LevelInfo(levelInfo.IsValid() ? levelInfo : Track::DataProvider().LevelInfo()),
      PlayerProgression(Track::DataProvider().MainProgression()), Time(time == DateTime() ? WallClock::Now() : time) {}

}
