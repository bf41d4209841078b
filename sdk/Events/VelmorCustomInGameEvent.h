/*
 * Describes a game happening by a fixed name, an optional value and dimensions that the base class
 * keeps. The setters return the event itself, so calls can be chained. The detailed reward and
 * cost forms meet in SetItem, which remembers the first kind used and refuses the other.
 */
#pragma once

#include "sdk/Events/VelmorTrackingEventBase.h"

namespace Velmor {

/// Something that happened in the game, by name.
class VelmorCustomInGameEvent final : public VelmorTrackingEventBase<VelmorCustomInGameEvent> {
public:
    using Self = VelmorCustomInGameEvent;
    using Text = const std::string&;

    explicit VelmorCustomInGameEvent(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }
    std::optional<double> ItemValue() const { return _itemValue; }
    /// Only 0 or more is kept.
    Self& SetItemValue(double value);

    Self& SetAction(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::Action, value); }
    Self& SetActionDetail(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::ActionDetail, value); }
    Self& SetTrigger(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::Trigger, value); }
    Self& SetItemID(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::ItemID, value); }
    Self& SetItemType(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::ItemType, value); }
    // The form with one text does not pass through SetItem, so it neither sets nor checks the
    // kind.
    Self& SetRewards(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::Rewards, value); }
    Self& SetCosts(Text value) { return SetDimension(VelmorTrackingEventDimensionKeys::Costs, value); }
    // A key equal to a built-in one addresses the same dimension as its setter.
    Self& AddCustomDimension(Text key, Text value) { return SetDimension(key, value); }

    // The detailed forms share their keys, so using both on one event throws `std::logic_error`.
    Self& SetRewards(Text trigger, Text itemID, Text itemType) {
        return SetItem(EItem::Reward, trigger, itemID, itemType);
    }
    Self& SetCosts(Text trigger, Text itemID, Text itemType) { return SetItem(EItem::Cost, trigger, itemID, itemType); }

private:
    enum class EItem { Reward, Cost };

    Self& SetItem(EItem kind, Text trigger, Text itemID, Text itemType);

    std::string _eventName;
    // A negative value leaves the earlier one in place: 5 followed by -1 stays 5.
    std::optional<double> _itemValue;
    // Empty until a detailed form is first used, then fixed to that kind.
    std::optional<EItem> _detailedItem;
};

}
