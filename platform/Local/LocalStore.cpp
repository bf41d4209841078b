#include "platform/Local/LocalStore.h"

#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Ui/Text/Label.h"
#include "platform/Local/LocalDialog.h"

namespace Platform {

using namespace Engine;
using Listing = LocalStoreCatalogue::Listing;

ENGINE_TYPE(LocalStoreCatalogue, Asset);

namespace {

constexpr std::string_view ReceiptsFile = "services/receipts.json";

const LocalStoreCatalogue& Catalogue() {
    return Content::Load<LocalStoreCatalogue>("Services/Store/Catalogue");
}

std::string PriceText(const Listing& listing) {
    return fmt::format("{}{:.2f}", Catalogue().symbol, listing.price);
}

Task<bool> AskPlayer(const Listing& listing) {
    LocalDialog& sheet = LocalDialog::Open("Services/Store/Sheet");
    const auto write = [&](std::string_view name, std::string text) {
        sheet.GetEntity().FindBelow(name)->GetComponent<Label>()->SetText(std::move(text));
    };
    write("Product", listing.title);
    write("Price", PriceText(listing));
    return sheet.Answer();
}

}

void LocalStoreCatalogue::Listing::Describe(TypeBuilder<Listing>& type) {
    type.Field("productType", &Listing::productType)
        .Field("price", &Listing::price)
        .Field("title", &Listing::title)
        .Field("description", &Listing::description)
        .Field("days", &Listing::days);
}

void LocalStoreCatalogue::Describe(TypeBuilder<LocalStoreCatalogue>& type) {
    type.Field("currency", &LocalStoreCatalogue::currency)
        .Field("symbol", &LocalStoreCatalogue::symbol)
        .Field("products", &LocalStoreCatalogue::products);
}

LocalStore::LocalStore() : LocalService("store"), _receipts(DataFolder::ReadJson(ReceiptsFile).value_or(Json::Map())) {}

Task<std::vector<StoreProduct>> LocalStore::FetchProducts() {
    co_await Request();

    std::vector<StoreProduct> products;
    for (const auto& [id, listing] : Catalogue().products) {
        const StoreMetadata metadata{listing.price, Catalogue().currency, PriceText(listing), listing.title,
                                     listing.description};
        products.push_back({id, listing.productType, metadata});
    }
    co_return products;
}

Task<std::optional<EPurchaseFailure>> LocalStore::Buy(std::string productId) {
    if (!co_await RoundTrip()) co_return EPurchaseFailure::StoreUnavailable;

    const Listing* listing = Catalogue().products.Find(productId);
    if (!listing) co_return EPurchaseFailure::ProductUnavailable;
    if (Owns(productId)) co_return EPurchaseFailure::AlreadyOwned;
    if (!co_await AskPlayer(*listing)) co_return EPurchaseFailure::Cancelled;

    _receipts.Set(productId, WallClock::UtcNow().ToString());
    DataFolder::WriteJson(ReceiptsFile, _receipts);
    co_return std::nullopt;
}

bool LocalStore::Owns(std::string_view productId) const {
    const Listing* listing = Catalogue().products.Find(std::string(productId));
    const Json* receipt = _receipts.Find(productId);
    if (!listing || !receipt || !receipt->IsString()) return false;
    if (listing->productType != EStoreProductType::Subscription)
        return listing->productType == EStoreProductType::NonConsumable;

    const std::optional<DateTime> bought = DateTime::Parse(receipt->AsString());
    return bought && WallClock::UtcNow() - *bought < TimeSpan::FromDays(listing->days);
}

}
