/*
 * Applies the two rules of the event's setters: negative values are ignored, and detailed rewards
 * and costs exclude each other.
 */
#include "sdk/Events/VelmorCustomInGameEvent.h"

namespace Velmor {

VelmorCustomInGameEvent& VelmorCustomInGameEvent::SetItemValue(double value) {
    if (value >= 0) _itemValue = value;
    return *this;
}

VelmorCustomInGameEvent& VelmorCustomInGameEvent::SetItem(EItem kind, Text trigger, Text itemID, Text itemType) {
    // The first call passes; a later one of the other kind throws before changing anything.
    if (_detailedItem.value_or(kind) != kind)
        throw std::logic_error("Cannot set both rewards and costs with the same detailed item data in the same event.");
    _detailedItem = kind;
    return SetTrigger(trigger).SetItemID(itemID).SetItemType(itemType);
}

}
