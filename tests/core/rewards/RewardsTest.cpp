/*
 * Sends reward messages through a real container and messenger and checks what reaches the money
 * slot and a shared delivery log. A message goes from the sender to the messenger, waits there
 * until a rewards controller is enabled, and is then handed to the deliverer paired with the kind
 * of its reward info. Money deliverers go through the trade controller, whose receipts the fixture
 * writes into the same log that the skin deliverer writes to, so one list shows the order across
 * both kinds. The plain tests at the end need no container and check the texts, localization ids
 * and enumeration of reward infos.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/StrictMessenger.h"
#include "core/rewards/ComplexRewardController.h"
#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/MoneyRewardController.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/rewards/RewardController.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "core/rewards/RewardTypes.h"
#include "core/rewards/RewardsController.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeFixture.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using namespace bw::test;
using engine::LogLevel;
using Method = TradeController::MethodObtaining;

namespace {

// What the deliveries did, in order.
struct DeliveryLog {
    // Both the skin deliverer and the fixture's receipt listener append here, so comparing the
    // whole vector checks the order as well as the content.
    std::vector<std::string> lines;
};

// A reward kind of another subsystem, written on the same base.
class SkinRewardInfo final : public IRewardInfo {
public:
    explicit SkinRewardInfo(std::string skin = "cap") : skin(std::move(skin)) {}
    std::string GetTitle() const override { return skin; }
    std::string GetTitle(const engine::Color&) const override { return skin; }
    std::string GetSummary() const override { return skin; }
    std::string GetBonus() const override { return {}; }
    std::string GetBonus(const engine::Color&) const override { return {}; }
    std::string GetDescription() const override { return skin; }
    std::string skin;
};

// Stands for a deliverer that knows nothing of trade. It takes its reward and the log from the
// container it is built with, so both must be resolvable there; the fixture supplies the log as an
// instance of the global scope. The two Deliver overloads write different lines, which shows
// whether the source and method were passed along.
class SkinRewardController final : public RewardController<SkinRewardInfo, SkinRewardController> {
public:
    explicit SkinRewardController(engine::Container& container)
        : RewardController(container.Resolve<SkinRewardInfo>()), log(container.Resolve<DeliveryLog>()) {}
    static void Register() { RegisterInCoupleFactory(); }
    void Deliver() override { log.lines.push_back("skin " + RewardInfo().skin); }
    void Deliver(const std::string& source, Method method) override {
        log.lines.push_back("skin " + RewardInfo().skin + " " + source + " " +
                            std::string(TradeController::MethodObtainingName(method)));
    }

private:
    // The fixture owns the log. The reference stays valid because the log is declared before the
    // scopes and is therefore destroyed after them.
    DeliveryLog& log;
};

// No controller is registered for this kind, so resolving a deliverer for it fails. The tests use
// it to check that such a reward does not stop its neighbours.
class UnpairedRewardInfo final : public IRewardInfo {
public:
    std::string GetTitle() const override { return {}; }
    std::string GetTitle(const engine::Color&) const override { return {}; }
    std::string GetSummary() const override { return {}; }
    std::string GetBonus() const override { return {}; }
    std::string GetBonus(const engine::Color&) const override { return {}; }
    std::string GetDescription() const override { return {}; }
};

// Adds nothing to its base; it exists so that the localization id can be seen to follow the actual
// derived type, not the money base.
class TimeTravelMoneyRewardInfo final : public MoneyRewardInfo {};

std::shared_ptr<IRewardInfo> Crystals(int amount) {
    return std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(amount));
}

std::shared_ptr<IRewardInfo> Complex(ComplexRewardInfo::PartList parts) {
    return std::make_shared<ComplexRewardInfo>(std::move(parts));
}

// The global scope with the trade, the reward messenger and the reward deliverers, and one location scope
// with its rewards controller.
struct RewardsTest : testing::Test {
    // The reward types and the skin pairing are registered before the couple factory is added to
    // the builder. The global scope is built before the location scope because the latter takes it
    // as its parent, and the receipt listener comes last because it resolves the trade controller
    // from the finished scope.
    RewardsTest() {
        RewardTypes::Register(TradeTestTypes());
        SkinRewardController::Register();
        engine::ContainerBuilder global;
        // The info, the slot and the log are fixture members registered as instances, so the tests
        // can look at the same objects that the controllers change.
        global.RegisterInstance(info);
        global.RegisterInstance(*slot);
        global.RegisterInstance(deliveries);
        global.RegisterEntryPoint<TradeController>();
        global.Register<StrictMessenger<RewardMessage>>()
            .As<StrictMessenger<RewardMessage>, IMessageSender<RewardMessage>,
                IMessageConsumer<RewardMessage>>();
        CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(global);
        globalScope = global.Build("global");
        engine::ContainerBuilder location;
        location.Register<RewardsController>();
        locationScope = location.Build("location", globalScope.get());
        // Only receipts for "Hard" are heard, so a log line with "crystals" proves that a receipt
        // was created, while Balance alone proves that money arrived. The tests use the two
        // separately.
        trade().ListenEarnReceiptCreated("Hard", [this](const TradeReceipt& receipt) {
            deliveries.lines.push_back("crystals " + std::to_string(int(receipt.Amount())) + " " +
                                       receipt.Source() + " " + receipt.Type());
        });
    }

    TradeController& trade() { return globalScope->Resolve<TradeController>(); }
    IMessageSender<RewardMessage>& sender() { return globalScope->Resolve<IMessageSender<RewardMessage>>(); }
    StrictMessenger<RewardMessage>& messenger() {
        return globalScope->Resolve<StrictMessenger<RewardMessage>>();
    }
    RewardsController& rewards() { return locationScope->Resolve<RewardsController>(); }
    double Balance() { return slot->GetMoney("Hard").Value(); }

    // The order of these members matters. The slot is made by records, so records must be declared
    // first, and the scopes come last so that they are destroyed first, the location scope before
    // its parent, while the instances they were given still exist.
    engine::ScopedCapture log;
    TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    TradeInfo info;
    DeliveryLog deliveries;
    std::unique_ptr<engine::Container> globalScope;
    std::unique_ptr<engine::Container> locationScope;
};

// The nested complex reward is unfolded in place: 100 crystals, then the cap, then 5 crystals,
// which gives a balance of 105. Source and method travel down to the innermost parts, and the
// whole tree counts as one message, so nothing stays pending.
TEST_F(RewardsTest, AComplexRewardIsGivenPartByPartInListOrder) {
    rewards().SetEnabled(true);
    auto reward = Complex({Crystals(100), Complex({std::make_shared<SkinRewardInfo>("cap"), Crystals(5)})});
    sender().Send(RewardMessage(reward, "offer", Method::Purchase));
    EXPECT_EQ(deliveries.lines,
              (std::vector<std::string>{"crystals 100 offer Purchase", "skin cap offer Purchase",
                                        "crystals 5 offer Purchase"}));
    EXPECT_EQ(Balance(), 105);
    EXPECT_EQ(messenger().PendingCount(), 0u);
}

// A source of spaces counts as no source, just like a message without one. Both rewards are paid,
// 7 + 3 = 10, yet the listener hears no receipt and the log stays empty.
TEST_F(RewardsTest, ABlankSourceDeliversWithoutReceipt) {
    rewards().SetEnabled(true);
    sender().Send(RewardMessage(Crystals(7), "   ", Method::RV));
    sender().Send(RewardMessage(Crystals(3)));
    EXPECT_EQ(Balance(), 10);
    EXPECT_TRUE(deliveries.lines.empty());
}

TEST_F(RewardsTest, ARewardSentBeforeAnyConsumerIsDeliveredOnceOneIsEnabled) {
    sender().Send(RewardMessage(Crystals(20)));
    EXPECT_EQ(Balance(), 0);
    rewards().SetEnabled(true);
    EXPECT_EQ(Balance(), 20);
    // Enabling twice must not subscribe twice: the next crystal would then be paid two times and
    // the balance would be 22 instead of 21.
    rewards().SetEnabled(true);
    sender().Send(RewardMessage(Crystals(1)));
    EXPECT_EQ(Balance(), 21);
    rewards().SetEnabled(false);
    // With the controller disabled the message is kept, not dropped, so the balance stays at 21
    // and one message is pending.
    sender().Send(RewardMessage(Crystals(1)));
    EXPECT_EQ(Balance(), 21);
    EXPECT_EQ(messenger().PendingCount(), 1u);
}

// The failed lookup leaves two log entries, the exception itself and an error naming the message
// and its reward kind. The crystals sent afterwards still arrive. Asked directly, Resolve answers
// null for such a kind, so a caller has to check the result before using it.
TEST_F(RewardsTest, ARewardWithoutDelivererIsLoggedAndDoesNotBlockTheOthers) {
    rewards().SetEnabled(true);
    sender().Send(RewardMessage(std::make_shared<UnpairedRewardInfo>()));
    sender().Send(RewardMessage(Crystals(4)));
    EXPECT_EQ(Balance(), 4);
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "is paired with"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "while delivering RewardMessage UnpairedRewardInfo"));
    EXPECT_EQ(rewards().Resolve(std::make_shared<UnpairedRewardInfo>()), nullptr);
}

// Money of a currency the trade does not know, or an info without money, cannot be delivered. A
// complex reward can be delivered as soon as one of its parts can, so {unknown, 1 crystal} says
// yes, while {unknown} alone and an empty list say no.
TEST_F(RewardsTest, DeliverersSayWhetherTheyCanDeliverNow) {
    EXPECT_TRUE(rewards().Resolve(Crystals(1))->CanBeDelivered());
    auto unknownMoney = std::make_shared<MoneyRewardInfo>(std::make_unique<AnyMoney>("Ads", 0));
    EXPECT_FALSE(rewards().Resolve(unknownMoney)->CanBeDelivered());
    EXPECT_FALSE(rewards().Resolve(std::make_shared<MoneyRewardInfo>())->CanBeDelivered());
    EXPECT_TRUE(rewards().Resolve(Complex({unknownMoney, Crystals(1)}))->CanBeDelivered());
    EXPECT_FALSE(rewards().Resolve(Complex({unknownMoney}))->CanBeDelivered());
    EXPECT_FALSE(rewards().Resolve(Complex({}))->CanBeDelivered());
}

// Two different obstacles precede the crystals: a part whose deliverer refuses and a part that has
// no deliverer at all. Neither ends the loop over the parts, so the 2 crystals are paid and the
// message counts as handled.
TEST_F(RewardsTest, AComplexRewardSkipsThePartsThatCannotBeDelivered) {
    rewards().SetEnabled(true);
    auto unknownMoney = std::make_shared<MoneyRewardInfo>(std::make_unique<AnyMoney>("Ads", 0));
    sender().Send(
        RewardMessage(Complex({unknownMoney, std::make_shared<UnpairedRewardInfo>(), Crystals(2)})));
    EXPECT_EQ(Balance(), 2);
    EXPECT_EQ(messenger().PendingCount(), 0u);
}

// The id is "reward_" plus the type name in lower case without its RewardInfo ending, so
// TimeTravelMoneyRewardInfo gives "reward_timetravelmoney" with no separators between the words.
// Renaming a reward type therefore changes the key its translations are looked up by.
TEST(RewardInfoTest, LocalizationIdsComeFromTheKindName) {
    EXPECT_EQ(RewardInfoExtensions::GetLocalizationId(MoneyRewardInfo()), "reward_money");
    EXPECT_EQ(RewardInfoExtensions::GetLocalizationId(ComplexRewardInfo()), "reward_complex");
    EXPECT_EQ(RewardInfoExtensions::GetLocalizationId(TimeTravelMoneyRewardInfo()), "reward_timetravelmoney");
}

// Without a matching translation the title, description and summary fall back to the styled amount
// instead of showing a key. A complex reward joins the texts of its parts with a line break, in
// list order.
TEST(RewardInfoTest, TextsWithoutTranslationsShowTheMoney) {
    MoneyRewardInfo crystals(std::make_unique<MoneyHard>(50));
    EXPECT_EQ(crystals.GetTitle(), "<style=Hard>50</style>");
    EXPECT_EQ(crystals.GetTitle(engine::Color::Black()), "<style=Hard>50</style>");
    EXPECT_EQ(crystals.GetDescription(), "<style=Hard>50</style>");
    EXPECT_EQ(crystals.GetSummary(), "<style=Hard>50</style>");
    EXPECT_TRUE(crystals.GetBonus().ends_with("MoneyRewardInfo no implemented GetBonus method"));
    ComplexRewardInfo both({Crystals(1), std::make_shared<SkinRewardInfo>("cap")});
    EXPECT_EQ(both.GetTitle(), "<style=Hard>1</style>\ncap");
    EXPECT_EQ(both.GetSummary(), "<style=Hard>1</style>\ncap");
}

// Crystals find their own row, reward_money_hard. Soft money has no such row and falls back to
// reward_money. The description follows the same path: the table has no description row for the
// hard currency, so the general reward_money_desc is used.
TEST(RewardInfoTest, TextsTakeTheCurrencyKeyFirstThenTheGeneralOne) {
    LocalizationFixture localization;
    localization.StartGeneral(
        "key\tEnglish\n"
        "reward_money_hard\tCrystals: {0}\n"
        "reward_money\tMoney: {0}\n"
        "reward_money_desc\tSpend {0} well\n");
    MoneyRewardInfo crystals(std::make_unique<MoneyHard>(50));
    MoneyRewardInfo coins(std::make_unique<MoneySoft>(7));
    EXPECT_EQ(crystals.GetTitle(), "Crystals: <style=Hard>50</style>");
    EXPECT_EQ(coins.GetTitle(), "Money: <style=Soft>7</style>");
    EXPECT_EQ(crystals.GetDescription(), "Spend <style=Hard>50</style> well");
}

// The result holds raw pointers to the very objects in the tree, so it is usable only while the
// rewards live; the test keeps its own shared pointers to compare against. Complex rewards are
// opened and not listed themselves, an empty one yields nothing, and a simple reward yields just
// itself.
TEST(RewardInfoTest, EnumerateYieldsTheSimpleRewardsDepthFirst) {
    auto money = Crystals(1);
    auto skin = std::make_shared<SkinRewardInfo>();
    auto last = Crystals(2);
    ComplexRewardInfo reward({money, Complex({skin, last})});
    EXPECT_EQ(RewardInfoExtensions::Enumerate(reward),
              (std::vector<const IRewardInfo*>{money.get(), skin.get(), last.get()}));
    EXPECT_TRUE(RewardInfoExtensions::Enumerate(ComplexRewardInfo()).empty());
    EXPECT_EQ(RewardInfoExtensions::Enumerate(*money), std::vector<const IRewardInfo*>{money.get()});
}

}  // namespace
