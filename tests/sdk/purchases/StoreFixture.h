#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/purchases/Purchaser2.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"

namespace bw::test {

// A catalogue product in one currency.
struct Priced {
    std::string id;
    platform::ProductType type = platform::ProductType::Consumable;
    std::string price = "1.99";
    std::string currency = "USD";
};

// The device's store on a data folder that outlives it, in a world on a manual clock: Restart ends the
// store and its component as a closed game does, and the next store reads what the last one kept.
class StoreFixture : public testing::Test {
protected:
    static platform::ProductCatalog Catalog(const std::vector<Priced>& products) {
        platform::ProductCatalog catalog;
        for (const auto& p : products) {
            platform::CatalogProduct product;
            product.id = p.id;
            product.type = p.type;
            product.prices.emplace(p.currency, *platform::Decimal::Parse(p.price));
            product.title = p.id + " title";
            product.description = p.id + " description";
            product.periodDays = 7;
            catalog.products.push_back(std::move(product));
        }
        return catalog;
    }

    void MakeStore(const platform::ProductCatalog& catalog) {
        catalogue = catalog;
        store = std::make_unique<platform::SimulatedStore>(folder.Path(), catalogue);
        store->SetClock([this] { return now; });
        providedStore = world.Services().Provide(*store);
    }
    // Ends the store component and the store, and makes a new store on the same folder.
    void Restart() {
        if (Purchaser2::IsInstanced()) world.Destroy(Purchaser2::Instance()->Object());
        frames.Frame();
        providedStore = {};
        store.reset();
        MakeStore(catalogue);
    }
    void Script(const std::string& json) {
        std::filesystem::create_directories(folder / "store");
        std::ofstream(folder / "store" / platform::StoreScript::FileName) << json;
    }
    // Long enough for the store's answers (its latency is half a second by default).
    void Settle() { frames.RunFor(1.0); }

    TempFolder folder;
    LoopFixture frames;
    // Before the world: the store component ends with the world and leaves the store then.
    platform::ProductCatalog catalogue;
    std::unique_ptr<platform::SimulatedStore> store;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/content",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    engine::Preferences preferences{folder / "preferences.db"};
    engine::Subscription providedPreferences = world.Services().Provide(preferences);
    engine::Subscription providedStore;
    int64_t now = 1'800'000'000;
};

}  // namespace bw::test
