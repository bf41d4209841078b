/*
 * Builds the wardrobe's default price table and looks up single rows in the table that is in
 * force. A row holds no price of its own: it names a category, and the category list gives the
 * coins, so a price takes two lookups. The defaults are the same for each test group, and a lookup
 * reads the selected group's copy.
 */
#include "game/Systems/CustomizationSystem/CustomizationRemoteConfig.h"

#include <algorithm>

namespace Ostrand::Customization {

using namespace Engine;

REMOTE_PARAMETER(CustomizationConfigParameter);

void CustomizationItemConfigData::Describe(TypeBuilder<CustomizationItemConfigData>& type) {
    type.Field("ItemId", &CustomizationItemConfigData::ItemId)
        .Field("DisplayName", &CustomizationItemConfigData::DisplayName)
        .Field("PriceCategory", &CustomizationItemConfigData::PriceCategory)
        .Field("IsPremium", &CustomizationItemConfigData::IsPremium);
}

void CustomizationItemsPriceCategory::Describe(TypeBuilder<CustomizationItemsPriceCategory>& type) {
    type.Field("PriceCategory", &CustomizationItemsPriceCategory::PriceCategory)
        .Field("Price", &CustomizationItemsPriceCategory::Price);
}

void CustomizationConfigData::Describe(TypeBuilder<CustomizationConfigData>& type) {
    type.Field("Items", &CustomizationConfigData::Items)
        .Field("PriceCategories", &CustomizationConfigData::PriceCategories);
}

AllTGsCustomizationConfigData CustomizationConfigParameter::DefaultValue() {
    // An item's price is found through its letter: "Hat Pink" is in B and so costs 200, "Hat Frog"
    // is in D and costs 600. No default row uses F, the category with price 0.
    const std::vector<CustomizationItemsPriceCategory> categories{{"A", 100}, {"B", 200}, {"C", 350},
                                                                  {"D", 600}, {"E", 900}, {"F", 0}};
    // Rows are matched by id alone, so an id here has to equal the GetId() of the item it prices;
    // the name plays no part in the match.
    const std::vector<CustomizationItemConfigData> items{
        {432559932, "Plant Shelf", "A"},     {1617917689, "Clock Wall", "A"},
        {666841781, "Carpet Green", "A"},    {1606127039, "Couch", "A"},
        {778908964, "Green Scarf", "A"},     {1030616466, "Bed Pink", "A"},
        {477897487, "Carpet Blue", "A"},     {638824903, "Carpet Pink", "A"},
        {1798159291, "Hat Pink", "B"},       {573630270, "Bed Blue", "B"},
        {445776129, "Carpet Yellow", "B"},   {408483034, "Plant Big", "B"},
        {623849709, "Green Jacket", "B"},    {904591303, "Collar Blue", "B"},
        {1592662116, "Red Scarf", "C"},      {646407470, "Green Frog Collar", "C"},
        {1250287713, "Scratch Post", "C"},   {2068086377, "Cowboy Boots", "C"},
        {114838830, "Carpet Paw", "C"},      {1315068723, "Shelf Books", "C"},
        {219702609, "Picture Frames", "D"},  {596886340, "Yellow Wellington Boots", "D"},
        {1571369587, "Cowboy Hat", "D"},     {1042569300, "Carpet Rainbow", "D"},
        {2139901050, "Fox Clock", "D"},      {428377561, "Bed Bean Bag", "D"},
        {330892344, "Hat Flower", "E"},      {1708999813, "Shark Hat", "E"},
        {625810129, "Yellow Raincoat", "E"}, {1874094977, "Toy Basket", "E"},
        {1317808483, "Hat Frog", "D", true}, {ScratchPostCreamId, "Scratch Post Cream", "C"},
    };
    AllTGsCustomizationConfigData value;
    for (CustomizationConfigData& group : value.TargetGroupInfos) group = {items, categories};
    return value;
}

std::optional<CustomizationItemConfigData>
CustomizationRemoteConfigProvider::TryGetCustomizationItemData(int id) const {
    // TargetGroupInfo() returns a value, so the rows are kept in a local that outlives the search.
    // The row found is copied out on return, and no pointer into the list escapes.
    const std::vector<CustomizationItemConfigData> items = TargetGroupInfo().Items;
    const auto row = std::ranges::find(items, id, &CustomizationItemConfigData::ItemId);
    // An id without a row gives nothing rather than an empty row, and the first row wins if an id
    // is listed twice.
    if (row == items.end()) return std::nullopt;
    return *row;
}

}
