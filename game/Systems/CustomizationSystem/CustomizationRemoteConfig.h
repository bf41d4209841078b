#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

#include <optional>
#include <string>
#include <vector>

namespace Ostrand::Customization {

/// One item's row: which price category it is sold in. The name and the premium mark only document the row.
struct CustomizationItemConfigData {
    static void Describe(Engine::TypeBuilder<CustomizationItemConfigData>& type);

    int ItemId = 0;
    std::string DisplayName;
    std::string PriceCategory;
    bool IsPremium = false;
};

struct CustomizationItemsPriceCategory {
    static void Describe(Engine::TypeBuilder<CustomizationItemsPriceCategory>& type);

    std::string PriceCategory;
    int Price = 0;
};

struct CustomizationConfigData {
    static void Describe(Engine::TypeBuilder<CustomizationConfigData>& type);

    std::vector<CustomizationItemConfigData> Items;
    std::vector<CustomizationItemsPriceCategory> PriceCategories;
};

struct AllTGsCustomizationConfigData : Core::AllTGsOf<CustomizationConfigData> {};

/// The coin prices of the wardrobe, by test group.
class CustomizationConfigParameter final
    : public Core::RemoteParameter<CustomizationConfigParameter, AllTGsCustomizationConfigData> {
public:
    /// The id of "Scratch Post Cream", which has a definition of its own.
    static constexpr int ScratchPostCreamId = 1250287714;

    static AllTGsCustomizationConfigData DefaultValue();

private:
    AllTGsCustomizationConfigData Defaults() const override { return DefaultValue(); }
};

/// Reads the selected test group's rows afresh on each call. A record that lacks the group's entry counts as the
/// defaults.
class CustomizationRemoteConfigProvider {
public:
    static CustomizationConfigData TargetGroupInfo() { return CustomizationConfigParameter::Selected(); }

    std::optional<CustomizationItemConfigData> TryGetCustomizationItemData(int id) const;
    std::vector<CustomizationItemsPriceCategory> CustomizationItemsPriceCategories() const {
        return TargetGroupInfo().PriceCategories;
    }
};

}
