#pragma once

#include <fmt/format.h>

#include <string>

namespace Ostrand::Game {

/// A guard's vision angle, in degrees, and its range.
struct PoliceVisionData {
    float VisionAngle = 0;
    float VisionRange = 0;

    bool operator==(const PoliceVisionData&) const = default;
    std::string ToString() const {
        return fmt::format("PoliceVisionData {{ VisionAngle = {}, VisionRange = {} }}", VisionAngle, VisionRange);
    }
};

}
