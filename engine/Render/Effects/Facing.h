#pragma once

#include "engine/Core/Types/Enum.h"

namespace Engine {

/// Which way something flat is turned.
enum class EFacing {
    Camera,
    Up, ///< It lies like a print on the floor.
};
ENGINE_ENUM(EFacing, Camera, Up);

}
