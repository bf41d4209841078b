/*
 * Writes prices as text in the style of a fixed table of cultures. StoreCulture chooses the row by
 * the currency of the store's first product, then by the device's region, and otherwise takes the
 * first row. Format applies that row's decimals, separators and pattern, and the public functions
 * supply the amount from the store's listing or from the caller.
 */
#include "framework/Purchasing/IAPCurrencyFormatter.h"

#include "engine/Core/Text/Text.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Velmor::Purchasing {

using namespace Engine;
using Systems::SystemProvider;

namespace {

/// How a region writes its money.
struct Culture {
    std::string_view region;
    std::string_view currency;
    // A fmt pattern whose single {} takes the finished number.
    std::string_view pattern;
    std::string_view groupSeparator;
    // Format writes this over the point in place, so it has to be a single char. The group
    // separator is inserted instead and may be longer.
    char decimalSeparator;
    int decimals = 2;
};

/// The first stands in for every region that is not listed.
constexpr Culture Cultures[] = {
    {"US", "USD", "${}", ",", '.'},    {"GB", "GBP", "£{}", ",", '.'},   {"DE", "EUR", "{} €", ".", ','},
    {"FR", "EUR", "{} €", " ", ','},   {"ES", "EUR", "{} €", ".", ','},  {"IT", "EUR", "{} €", ".", ','},
    {"BR", "BRL", "R$ {}", ".", ','},  {"CA", "CAD", "${}", ",", '.'},   {"AU", "AUD", "${}", ",", '.'},
    {"JP", "JPY", "¥{}", ",", '.', 0}, {"PL", "PLN", "{} zł", " ", ','},
};

// The first match in table order wins, so EUR gives the German row. Null means that no row
// matches.
const Culture* FindCulture(std::string_view Culture::* member, std::string_view value) {
    const auto found = std::ranges::find_if(
        Cultures, [&](const Culture& culture) { return Text::EqualsIgnoringCase(culture.*member, value); });
    return found == std::end(Cultures) ? nullptr : found;
}

// The products are fetched once, so a culture that is found stays.
const Culture& StoreCulture() {
    const Ref<IIAPSystem> store = SystemProvider::Get<IIAPSystem>();
    // One product is enough to go by: its currency stands for the whole list.
    if (store && !store->Products().empty())
        if (const Culture* culture = FindCulture(&Culture::currency, store->Products()[0].metadata.isoCurrencyCode))
            return *culture;

    const Culture* own = FindCulture(&Culture::region, Platform::Services::Get<Platform::IDevice>().Region());
    return own ? *own : Cultures[0];
}

std::string Format(float amount) {
    const Culture& culture = StoreCulture();
    std::string number = fmt::format("{:.{}f}", amount, culture.decimals);
    // Without decimals, as for JPY, there is no point, and the end of the number takes its place.
    const size_t point = std::min(number.find('.'), number.size());
    if (point < number.size()) number[point] = culture.decimalSeparator;
    // Groups are set from right to left, so the places still to come do not shift. 1234567.89 has
    // its point at 7: separators go in at 4 and then at 1, giving 1,234,567.89. The test for a
    // minus sign keeps -123.00 from becoming -,123.00.
    for (size_t at = point; at > 3 && number[at - 4] != '-';) number.insert(at -= 3, culture.groupSeparator);
    return fmt::format(fmt::runtime(culture.pattern), number);
}

/// What stands for the price of a product that the store has not listed, as it has not while it never answered: a
/// price of 0 would read as free.
constexpr std::string_view UnknownPriceText = "…";

// Null both when there is no store system and when the store does not list the product, so callers
// have one case to handle. IAPSystem returns a pointer into its own list, so use it at once and do
// not keep it.
const StoreProduct* ListedProduct(const IAPProduct& product) {
    const Ref<IIAPSystem> store = SystemProvider::Get<IIAPSystem>();
    return store ? store->TryGetProduct(product) : nullptr;
}

}

Platform::StoreMetadata IAPProductExtensions::GetMetadata(const IAPProduct& product) {
    const StoreProduct* listed = ListedProduct(product);
    return listed ? listed->metadata : Platform::StoreMetadata();
}

std::string IAPCurrencyFormatter::GetLocalizedProductPrice(const IAPProduct& product,
                                                           std::optional<float> customPrice) {
    // A custom price needs no listing, so it is written even before the store has answered.
    if (customPrice) return Format(*customPrice);
    const StoreProduct* listed = ListedProduct(product);
    return listed ? Format(static_cast<float>(listed->metadata.localizedPrice)) : std::string(UnknownPriceText);
}

IAPCurrencyFormatter::AdjustedPrice IAPCurrencyFormatter::GetAdjustedPrice(const IAPProduct& product,
                                                                           float priceFactor) {
    const StoreProduct* listed = ListedProduct(product);
    if (!listed) return {std::string(UnknownPriceText), std::string(UnknownPriceText), 0};
    const float price = static_cast<float>(listed->metadata.localizedPrice);
    // A price of 5 with a factor of 0.5 gives 10 as the adjusted price, and a factor of 1 leaves
    // it unchanged. The factor must not be 0.
    return {Format(price), Format(price / priceFactor), price / priceFactor};
}

}
