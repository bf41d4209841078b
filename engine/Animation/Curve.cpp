#include "engine/Animation/Curve.h"

#include "engine/Core/Types/Serializer.h"

namespace Engine {

void Curve::Read(const Json& from) {
    *this = Curve();
    if (from.IsString()) return ReadValue(_ease, from);
    _keys = Keyframes(from, std::nullopt, [](const Json& value) { return Vec4(value.AsFloat()); });
    _written = from;
}

}
