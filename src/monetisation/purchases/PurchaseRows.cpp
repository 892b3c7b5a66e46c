/*
 * Describes the purchaser and the shop controller to the controller scope as factories, each
 * taking what it needs from the container it is given; the shop controller is built on the
 * purchaser.
 */
#include "monetisation/purchases/PurchaseRows.h"

#include "core/messages/IMessageSender.h"
#include "core/rewards/RewardMessage.h"
#include "data/economy/PurchasesSlot.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "foundation/persistence/Storage.h"
#include "logic/startup/ControllerInstallers.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/purchases/ShopController.h"
#include "platform/store/SimulatedStore.h"

namespace bw {
namespace {

// Each step may come up empty: without a world, or without a simulated store among its services,
// the result is null and the purchaser declares no products.
const platform::ProductCatalog* StoreCatalog() {
    engine::World* world = SingletonUtility::World();
    const auto* store = world ? world->Services().Find<platform::SimulatedStore>() : nullptr;
    return store ? store->DefaultCatalog() : nullptr;
}

}  // namespace

void AddPurchaseRows(ControllerInstallers& installers) {
    installers.Add(Purchaser::Row, [](engine::ContainerBuilder& b) {
        b.Register<Purchaser>([](engine::Container& c) {
            // The slot is required, the storage optional: with a null storage a delivery is simply
            // not saved at once.
            return std::make_shared<Purchaser>(c.Resolve<PurchasesSlot>(), StoreCatalog(),
                                               c.TryResolve<Storage>());
        });
    });
    installers.Add(ShopController::Row, [](engine::ContainerBuilder& b) {
        b.RegisterEntryPoint<ShopController>([](engine::Container& c) {
            return std::make_shared<ShopController>(c.Resolve<ShopInfo>(), c.Resolve<Purchaser>(),
                                                    c.Resolve<IMessageSender<RewardMessage>>());
        });
    });
}

}  // namespace bw
