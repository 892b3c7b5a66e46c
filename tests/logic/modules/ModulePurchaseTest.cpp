/*
 * Buys grades of one module through a real TradeController and checks the root's money, the
 * module's level and the params reported as failing. The constructor wires the trade into a
 * container, and Buy resolves the controller from it and turns the callback's answer into a return
 * value. Purchases within a test build on each other, as they share one tree.
 */
#include "logic/modules/ModulePurchase.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "data/params/ParamTrader.h"
#include "engine/di/ContainerBuilder.h"
#include "logic/modules/ModulesTreeFixture.h"

namespace bw {
namespace {

// The town's trade: the param trader pays soft money from the town's root.
class ModulePurchaseTest : public test::ModulesTreeFixture {
protected:
    ModulePurchaseTest() {
        TradeInfo::Traders traders;
        traders.push_back(std::make_unique<ParamTrader>());
        info = std::make_unique<TradeInfo>(std::move(traders), TradeInfo::Amounts{}, TradeInfo::Amounts{});
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*info);
        builder.RegisterInstance(*tradeSlot);
        builder.RegisterInstance(static_cast<IParamsContainer&>(tree->RootModule()));
        builder.RegisterEntryPoint<TradeController>();
        scope = builder.Build("location");
        tree->RootModule().PostInit({});
        bed.PostInit({});
    }
    // The optional stays empty if the callback has not run when Buy returns, so comparing it with
    // true or false also proves that the answer comes at once.
    std::optional<bool> Buy(ModuleController& module) {
        std::optional<bool> result;
        ModulePurchase::Buy(module, scope->Resolve<TradeController>(), fails,
                            [&](bool bought) { result = bought; });
        return result;
    }

    ModuleController& bed = Add("Bed", 0);
    test::TradeRecords records;
    // Declaration order matters: the slot is made from the records above it, and the scope below
    // is destroyed before the slot and the info registered in it.
    std::unique_ptr<TradeSlot> tradeSlot = records.Fresh();
    std::unique_ptr<TradeInfo> info;
    std::unique_ptr<engine::Container> scope;
    std::vector<const ParamId*> fails;
};

TEST_F(ModulePurchaseTest, BuyingPaysThePriceThroughTheTradeAndUpgrades) {
    EXPECT_EQ(Buy(bed), true);
    // The grades cost 10 and then 20: 100 - 10 = 90, 90 - 20 = 70.
    EXPECT_DOUBLE_EQ(Money(), 90);
    EXPECT_EQ(bed.LevelValue(), 1);
    EXPECT_EQ(Buy(bed), true);
    EXPECT_DOUBLE_EQ(Money(), 70);
    EXPECT_EQ(bed.LevelValue(), 2);
    EXPECT_EQ(Buy(bed), false) << "every grade is reached";
    EXPECT_DOUBLE_EQ(Money(), 70);
}

TEST_F(ModulePurchaseTest, AnUnaffordableGradeIsRefusedBeforeAnyPayment) {
    RootParam("MoneySoft").SetValue(5);
    EXPECT_EQ(Buy(bed), false);
    EXPECT_EQ(fails, (std::vector<const ParamId*>{Param("MoneySoft")}));
    EXPECT_DOUBLE_EQ(Money(), 5);
    EXPECT_EQ(bed.LevelValue(), 0);
}

}  // namespace
}  // namespace bw
