#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

/// Cuts the drawing and the taps of everything below it to its rectangle.
class Mask final : public Widget {};

}
