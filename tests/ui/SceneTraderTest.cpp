/*
 * Plays the economy of the shipped clinics end to end, with real scenes, tables and controllers.
 * The first test sends a purchase, a bank payout and a fine through the shown clinic's money, then
 * switches clinics and checks that earnings follow. The second listens to a clinic's messages
 * while a patient is admitted and discharged, and compares the announced pay with the money
 * received. Both read balances straight from the location's root module, so they see what was
 * really booked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/messages/IMessageReceiver.h"
#include "core/trade/TradeController.h"
#include "data/location_events/LocationEventConsequenceInfo.h"
#include "data/location_events/LocationEventTypes.h"
#include "data/messages/GameMessage.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitIncomeMessage.h"
#include "logic/economy/BankController.h"
#include "logic/location_events/BalanceFineExecutor.h"
#include "logic/location_events/LocationEventResults.h"
#include "logic/modules/ModulePurchase.h"
#include "logic/startup/LocationScope.h"
#include "logic/units/UnitsController.h"
#include "scene/LoaderStage.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "support/LocalizationFixture.h"
#include "ui/GameTypes.h"

namespace bw {
namespace {

// The SDK facade, doing nothing.
class Sdk final : public DummyPlugin {
public:
    // The locator knows this facade just for the object's lifetime; the destructor takes it out
    // again.
    Sdk() { KorvenitLocator::Register(*this); }
    ~Sdk() override { KorvenitLocator::Unregister(*this); }
};

// The shipped clinics put on stage by the location loader under a controller scope with the trade
// controller, and nobody else trading in the clinic's money: only the trader of the shown scene can.
class SceneTraderTest : public test::LoaderStage<Sdk> {
protected:
    // The location event types are registered besides the game's own, as the first test loads a
    // consequence record.
    SceneTraderTest() : LoaderStage(BW_CONTENT_DIR, RegisterTypes) {}
    static void RegisterTypes(engine::TypeRegistry& types) {
        GameTypes::Register(types);
        LocationEventTypes::Register(types);
    }

    // Starts the game and shows its first clinic.
    void Show() {
        Start();
        FinishLoad();
    }
    IParam& Money(LocationController& location) { return ParamOf(location.RootModule(), "MoneySoft"); }
    TradeController& Trade() { return controllers->GetContainer()->Resolve<TradeController>(); }
    engine::Container& ScopeOf(const char* name) { return *loader->ScopeOf(Location(name))->GetContainer(); }

    // Buys the first module of the location whose next grade has a price in the clinic's money; the price.
    double BuySomething(LocationController& location) {
        for (ModuleController* module : location.ModuleTree().Modules()) {
            if (!module) continue;
            // Read anew for each module, so that a purchase that costs no soft money leaves the
            // next one's price unaffected.
            const double before = Money(location).Value();
            std::vector<const ParamId*> fails;
            bool bought = false;
            ModulePurchase::Buy(*module, Trade(), fails, [&bought](bool result) { bought = result; });
            // Success alone is not enough: a module bought without lowering this balance is passed
            // over and the search goes on. The price is the drop itself, so 0 at the end means
            // that nothing was paid for.
            if (bought && Money(location).Value() < before) return before - Money(location).Value();
        }
        return 0;
    }
};

TEST_F(SceneTraderTest, PurchasesPayoutsAndFinesMoveTheShownClinicsMoneyAndFollowASwitch) {
    // Even a price of 1 must be refused here, which shows that the controller scope has no trader
    // of its own before a scene brings one.
    ASSERT_FALSE(Trade().CanPay(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), 1).get()))
        << "no trader before a clinic is shown";
    Show();
    LocationController& town = Owned("TownClinic");
    ASSERT_TRUE(town.IsActive());
    // A large balance, so that the search for a module is not cut short by lack of money.
    Money(town).SetValue(100000);

    const double price = BuySomething(town);
    EXPECT_GT(price, 0) << "a module is bought with the clinic's money";

    auto& bank = ScopeOf("TownClinic").Resolve<BankController>();
    const auto payout = std::make_shared<BankReward::MoneyList>();
    payout->push_back(std::make_shared<MoneyParam>(ParamIds::MoneySoft(), 250));
    // The reward holds 250, and applying it with a factor of 2 must pay 500.
    bank.Reward().SetValue(BankReward{{}, payout, nullptr});
    double before = Money(town).Value();
    bank.ApplyReward(2);
    EXPECT_DOUBLE_EQ(Money(town).Value(), before + 500) << "the bank pays into the root";

    auto fineRecord =
        assets.Load<LocationEventConsequenceInfo>("Game/Data/LocationEvents/Consequences/FloodFine");
    const auto* fineInfo = dynamic_cast<const ConsequencesBalanceFineInfo*>(fineRecord.get());
    ASSERT_NE(fineInfo, nullptr);
    // With a fine of zero percent the balance check below would pass even if nothing were written
    // off.
    ASSERT_GT(fineInfo->Percent(), 0);
    ConsequenceResult result;
    ScopeOf("TownClinic")
        .Resolve<BalanceFineExecutor>()
        .Apply(*fineRecord, LocationEventConditionResultData({}, nullptr, nullptr, nullptr), result);
    // Taken after Apply, since the fine is expected from the actions that run once the message
    // closes. At 10 percent, for instance, a balance of 1000 would have to end at 900.
    before = Money(town).Value();
    for (const auto& action : result.AfterMessageClose()) action();
    EXPECT_DOUBLE_EQ(Money(town).Value(), before * (1 - fineInfo->Percent() / 100.0))
        << "the fine is written off";

    // The second clinic must be owned before its controller is looked up and the switch is asked
    // for.
    controller->Own(Location("HillsideSanatorium"));
    LocationController& hills = Owned("HillsideSanatorium");
    ASSERT_TRUE(controller->TrySetLocation(Location("HillsideSanatorium")));
    FinishLoad();
    ASSERT_TRUE(hills.IsActive());
    // Both balances are read after the switch has finished loading, so whatever the load itself
    // changes stays out of the comparison.
    const double townBefore = Money(town).Value();
    const double hillsBefore = Money(hills).Value();
    const MoneyParam earning(ParamIds::MoneySoft(), 40);
    // The same trade controller as before the switch, told nothing of the clinic: the 40 must
    // reach the newly shown one, and the first must stay as it was.
    Trade().Earn(&earning);
    EXPECT_DOUBLE_EQ(Money(hills).Value(), hillsBefore + 40) << "the other clinic is paid after a switch";
    EXPECT_DOUBLE_EQ(Money(town).Value(), townBefore);
    for (const engine::LogEntry& entry : log->Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            // Without its first letter the word matches both "Trade" and "trade"; it also catches
            // errors that mention an upgrade.
            EXPECT_EQ(entry.message.find("rade"), std::string::npos) << entry.message;
        }
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "is not available"), 0u);
}

// The shipped units table announces a patient's admission and discharge pay on the location's messenger,
// the money effect as the amount, in English and in Russian.
TEST_F(SceneTraderTest, APayingAdmissionAndDischargeAreAnnouncedWithTheirPay) {
    // The shipped table itself is read, so the texts checked at the end are the ones players see.
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    test::LocalizationFixture words;
    words.StartGeneral(general.str());
    Show();
    LocationController& town = Owned("TownClinic");
    std::vector<const UnitIncomeMessage*> told;
    std::vector<double> amounts;
    ScopeOf("TownClinic").Resolve<IMessageReceiver<GameMessage>>().Listen([&](const GameMessage& message) {
        if (const auto* income = dynamic_cast<const UnitIncomeMessage*>(&message)) {
            told.push_back(income);
            // The amount is noted as the message arrives, whereas its text is asked for later,
            // once in each language.
            amounts.push_back(income->Amount());
        }
    });
    auto& units = ScopeOf("TownClinic").Resolve<UnitsController>();
    const UnitId* guest = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    const double before = Money(town).Value();
    UnitController* patient = units.Add(guest, false);
    ASSERT_NE(patient, nullptr);
    units.Persist(*patient);
    units.Unpersist(*patient, false);
    // Exactly two income messages over the whole stay: a repeated or additional announcement fails
    // here, before the entries are indexed.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(amounts, (std::vector<double>{5, 20})) << "the admission's pay, then the discharge's";
    // 5 and 20 make 25, so the announced sums are also the money that reached the clinic.
    EXPECT_DOUBLE_EQ(Money(town).Value(), before + 25);
    EXPECT_EQ(told[0]->MessageText(), "Patient admitted");
    EXPECT_EQ(told[1]->MessageText(), "Patient discharged");
    // The same two messages are asked again after the change of language, so the text has to be
    // made when it is read, not fixed when the message was sent.
    words.StartGeneral(general.str(), SystemLanguage::Russian);
    EXPECT_EQ(told[0]->MessageText(), "Пациент поступил");
    EXPECT_EQ(told[1]->MessageText(), "Пациент выписан");
}

}  // namespace
}  // namespace bw
