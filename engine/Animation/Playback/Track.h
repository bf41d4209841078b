#pragma once

#include "engine/Animation/Playback/Keyframes.h"
#include "engine/Animation/Playback/Property.h"

namespace Engine {

/// A property and its keys.
struct Track {
    Track(const Json::Member& written, Keyframes::Approach usual, const Reader& reader);

    void Apply(PropertyValue& value, float time) const;

    Property property;
    std::vector<BoxedValue> boxedValues; ///< For a boxed property, whose keys are then places in this list.
    Keyframes keys;
};

}
