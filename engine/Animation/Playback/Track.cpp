/*
 * Reads a property's keys from content and applies the one for a given time to a pose value.
 */
#include "engine/Animation/Playback/Track.h"

namespace Engine {

Track::Track(const Json::Member& written, Keyframes::Approach usual, const Reader& reader)
    : property(written.name, written.value.where) {
    keys = Keyframes(written.value, usual, [&](const Json& value) {
        if (!property.IsBoxed()) return property.ReadKey(value);
        boxedValues.push_back(property.ReadBoxed(value, reader));
        // The key is the index of the box just added; stepping keeps it whole, since halfway
        // between boxes 1 and 2 there is none.
        return Vec4(static_cast<float>(boxedValues.size() - 1));
    });
    if (property.IsStepped()) keys.MakeStepped();
}

void Track::Apply(PropertyValue& value, float time) const {
    const Vec4 key = keys.At(time);
    if (!property.IsBoxed()) return property.Apply(value, key);
    value.boxed = boxedValues[static_cast<size_t>(key.x)].get();
    value.driven = PropertyValue::AllChannels;
}

}
