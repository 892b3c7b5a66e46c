/*
 * Turns a product id into the price text a player sees, asking the purchase layer while its scope
 * lives and the store's catalogue otherwise.
 */
#include "monetisation/real_money/MoneyReal.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/SingletonUtility.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/real_money/RealPriceText.h"
#include "platform/store/SimulatedStore.h"

namespace bw {

const std::string MoneyReal::CurrencyName = "Real";

void MoneyReal::SetAmount(double value) {
    engine::Log::Warning(engine::CompositeFormat::FormatInvariant("Setting {0}.Amount = {1} is impossible",
                                                                  std::string("MoneyReal"), value));
}

std::string MoneyReal::Formatted() const {
    // Asked anew on each call, so a price whose scope has ended moves to the catalogue by itself.
    // An unknown id gives "$" here and does not fall through to the catalogue.
    if (const Purchaser* layer = GetPurchaser()) {
        const ProductWrapper* product = layer->TryGet(id);
        return product ? RealPriceText::FromStore(product->PriceString()) : "$";
    }
    engine::World* world = SingletonUtility::World();
    const auto* store = world ? world->Services().Find<platform::SimulatedStore>() : nullptr;
    const platform::ProductCatalog* catalog = store ? store->DefaultCatalog() : nullptr;
    const platform::CatalogProduct* product = catalog ? catalog->Find(id) : nullptr;
    return product ? RealPriceText::FromAppleTier(product->applePriceTier) : "Not exist";
}

void MoneyReal::Inject(engine::Container& container) {
    purchaser = container.TryResolve<Purchaser>();
    // The raw pointer cannot tell when its scope ends, so the container's life is kept beside it.
    // Injecting from a scope without a purchaser clears both.
    purchaserLife = purchaser ? container.Life() : engine::LifetimeRef();
}

}  // namespace bw
