/*
 * Plays a store whose products come from a catalogue asset and whose purchases are kept in a JSON
 * file, one entry per product. Buy asks the player in a sheet and stores an unacknowledged
 * purchase, Receipts offers it to the game, and Acknowledge settles it. Ownership is not stored
 * but worked out from the product type, the purchase and the clock. Each change to the purchases
 * must be followed by Write to last beyond this run.
 */
#include "platform/Local/LocalStore.h"

#include "engine/Content/Content.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Core/Types/Serializer.h"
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
    // Two decimals in each case: a price of 1.5 with the symbol "$" reads "$1.50".
    return fmt::format("{}{:.2f}", Catalogue().symbol, listing.price);
}

// Not a coroutine: the sheet opens during the call, and the task returned is the dialog's own.
Task<bool> AskPlayer(const Listing& listing) {
    return LocalDialog::Open("Services/Store/Sheet")
        .Write("Product", listing.title)
        .Write("Price", PriceText(listing))
        .Answer();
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

void LocalStore::Purchase::Describe(TypeBuilder<Purchase>& type) {
    type.Field("bought", &Purchase::bought)
        .Field("receipt", &Purchase::receipt)
        .Field("acknowledged", &Purchase::acknowledged)
        .Field("count", &Purchase::count)
        .Field("ended", &Purchase::ended);
}

LocalStore::LocalStore() : LocalService("store") {
    const Json file = DataFolder::ReadJson(ReceiptsFile).value_or(Json::Map());
    for (const auto& [productId, entry] : file.Members()) {
        Purchase purchase;
        try {
            // Before receipts were acknowledged, the file kept only the time: such a purchase was never acknowledged.
            if (entry.IsString())
                purchase = {.bought = entry.AsString(), .receipt = productId + ".1", .count = 1};
            else
                ReadValue(purchase, entry);
        } catch (const DataError& error) {
            Log::Warning("The store forgets the receipt of {}, which cannot be read: {}", productId, error.what());
            // The entry is left out of memory, so the next Write drops it from the file as well.
            continue;
        }
        // Rebuilt in the form that Buy uses: product "gems" with a count of 2 gets "gems.2".
        if (purchase.receipt.empty()) purchase.receipt = fmt::format("{}.{}", productId, purchase.count);
        _purchases[productId] = std::move(purchase);
    }
}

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

// The product id is taken by value because it is needed after the waits. The checks run from store
// to product to ownership, so the player is asked only when the sale can go ahead.
Task<std::optional<EPurchaseFailure>> LocalStore::Buy(std::string productId) {
    if (!co_await RoundTrip()) co_return EPurchaseFailure::StoreUnavailable;

    const Listing* listing = Catalogue().products.Find(productId);
    if (!listing) co_return EPurchaseFailure::ProductUnavailable;
    // An unacknowledged purchase blocks a new one as ownership does. Without this a consumable
    // bought twice would lose its first receipt, as there is one entry per product.
    const auto isTaken = [&] { return Owns(productId) || IsWaiting(productId); };
    if (isTaken()) co_return EPurchaseFailure::AlreadyOwned;
    if (!co_await AskPlayer(*listing)) co_return EPurchaseFailure::Cancelled;
    // Another sheet of the product may have been paid while this one was open: it is not sold twice.
    if (isTaken()) co_return EPurchaseFailure::AlreadyOwned;

    const Purchase* last = _purchases.Find(productId);
    // The count grows over repeated purchases, so each gets a receipt id of its own: "gems.1",
    // then "gems.2".
    const int count = (last ? last->count : 0) + 1;
    _purchases[productId] = {WallClock::UtcNow().ToString(), fmt::format("{}.{}", productId, count), false, count};
    Write();
    co_return std::nullopt;
}

// A subscription is owned while its paid time runs, a non-consumable from its purchase unless it
// was ended. Consumables and products missing from the catalogue are not owned.
bool LocalStore::Owns(std::string_view productId) const {
    const Listing* listing = Catalogue().products.Find(std::string(productId));
    if (listing && listing->productType == EStoreProductType::Subscription) return PaidUntil(productId).has_value();
    const Purchase* purchase = _purchases.Find(productId);
    return listing && listing->productType == EStoreProductType::NonConsumable && purchase && !purchase->ended;
}

std::optional<DateTime> LocalStore::PaidUntil(std::string_view productId) const {
    const Listing* listing = Catalogue().products.Find(std::string(productId));
    const Purchase* purchase = _purchases.Find(productId);
    if (!listing || listing->productType != EStoreProductType::Subscription || !purchase || purchase->ended)
        return std::nullopt;
    // The time of the purchase is written in UTC.
    const std::optional<DateTime> bought = DateTime::Parse(purchase->bought);
    // A time that cannot be read counts as not paid.
    if (!bought) return std::nullopt;
    // Bought on 1 March with days = 30, it runs until the same time on 31 March, and at that very
    // moment it is already over.
    const DateTime ends = bought->WithKind(EDateTimeKind::Utc) + TimeSpan::FromDays(listing->days);
    if (WallClock::UtcNow() >= ends) return std::nullopt;
    return ends;
}

std::vector<StoreReceipt> LocalStore::Receipts() const {
    std::vector<StoreReceipt> receipts;
    for (const auto& [productId, purchase] : _purchases)
        if (!purchase.acknowledged || Owns(productId))
            receipts.push_back({purchase.receipt, productId, purchase.acknowledged});
    return receipts;
}

Task<bool> LocalStore::Acknowledge(std::string receiptId) {
    if (!co_await RoundTrip()) co_return false;
    for (auto& [productId, purchase] : _purchases) {
        // Matched by receipt, not by product: once "gems.2" has replaced "gems.1", the older id
        // finds nothing and the result is false.
        if (purchase.receipt != receiptId) continue;
        // For a consumable this also ends the block in Buy, so it can be bought again.
        // Acknowledging twice still gives true.
        purchase.acknowledged = true;
        Write();
        co_return true;
    }
    co_return false;
}

// Does nothing without a running subscription. It makes no simulated trip, so the configured
// answer plays no part.
Task<> LocalStore::ManageSubscription(std::string productId) {
    const Listing* listing = Catalogue().products.Find(productId);
    const std::optional<DateTime> ends = PaidUntil(productId);
    if (!listing || !ends) co_return;

    const LocalDialog& sheet =
        LocalDialog::Open("Services/Store/Manage")
            .Write("Product", listing->title)
            .Write("Price", PriceText(*listing))
            .Write("Until", fmt::format("Runs until {}", ends->ToLocal().ToString("yyyy-MM-dd HH:mm")));
    // Here yes means ending the subscription; no leaves it as it was.
    if (!co_await sheet.Answer()) co_return;
    // Looked up again because the purchases may have changed while the sheet was open. PaidUntil
    // then gives nothing at once, even if paid days remain.
    if (Purchase* ending = _purchases.Find(productId)) ending->ended = true;
    Write();
}

// True from the sale until Acknowledge, for each type of product.
bool LocalStore::IsWaiting(std::string_view productId) const {
    const Purchase* purchase = _purchases.Find(productId);
    return purchase && !purchase->acknowledged;
}

void LocalStore::Write() const {
    // Replaces the whole file with the purchases in memory.
    DataFolder::WriteJson(ReceiptsFile, WriteValue(_purchases));
}

}
