#pragma once

#include <string_view>

namespace Platform {

/// The phone's sheet that hands a text to another app of the player's choice.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Opens the sheet over the game; what the player then does with it is never told.
    virtual void Share(std::string_view text, std::string_view chooserTitle) = 0;
};

}
