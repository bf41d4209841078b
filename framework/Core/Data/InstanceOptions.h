#pragma once

#include "engine/Core/Types/Enum.h"

namespace Velmor::Core {

/// When a component initializes itself.
enum class EInitializationMode { OnCreate, OnFirstFrame, None };
ENGINE_ENUM(EInitializationMode, OnCreate, OnFirstFrame, None);

/// Where a new child goes among its siblings.
enum class EInstanceChildOrder { Normal, First, Last };
ENGINE_ENUM(EInstanceChildOrder, Normal, First, Last);

}
