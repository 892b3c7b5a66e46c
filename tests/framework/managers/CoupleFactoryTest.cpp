/*
 * Checks CoupleFactory, which finds the controller class paired with the concrete class of a
 * record and builds it in a container. The fixture registers the pairs, adds the factory to a root
 * container and opens a child scope for each record. A partner is then requested either through
 * GetResolver, which reports failure as null plus a logged exception, or by resolving the
 * interface, which throws on failure.
 */
#include "framework/managers/CoupleFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ResolutionError.h"
#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

using engine::Container;
using engine::ContainerBuilder;
using engine::LogLevel;

struct IRewardInfo {
    virtual ~IRewardInfo() = default;
};
struct MoneyRewardInfo : IRewardInfo {
    int amount = 5;
};
// Inherits from a registered record class without having a pair of its own, to show that lookup
// goes by the exact class.
struct BigMoneyRewardInfo : MoneyRewardInfo {};
struct SkinRewardInfo : IRewardInfo {};

struct Wallet {
    int total = 0;
};

struct IRewardController {
    virtual ~IRewardController() = default;
    virtual int Amount() const = 0;
};
// Built by the container with the concrete record and a service of a parent scope.
struct MoneyRewardController : IRewardController {
    // Asks for the record by its concrete class, so a scope that offers it as IRewardInfo alone
    // would not be enough. Both members are references, so the record and the wallet must outlive
    // the controller.
    explicit MoneyRewardController(Container& c)
        : info(c.Resolve<MoneyRewardInfo>()), wallet(c.Resolve<Wallet>()) {}
    int Amount() const override { return info.amount; }
    MoneyRewardInfo& info;
    Wallet& wallet;
};
struct OtherMoneyRewardController : IRewardController {
    explicit OtherMoneyRewardController(Container&) {}
    // The value -1 tells this class apart from its replacement, which returns the record's amount,
    // 12 or 5 in these tests.
    int Amount() const override { return -1; }
};

using Rewards = CoupleFactory<IRewardInfo, IRewardController>;

class CoupleFactoryTest : public testing::Test {
protected:
    CoupleFactoryTest() {
        // Registration is static and so lasts beyond one test. Repeating it for each test works
        // because the later pair for a record class replaces the earlier one, which leaves
        // MoneyRewardController in force every time.
        Rewards::Register<MoneyRewardInfo, OtherMoneyRewardController>();
        Rewards::Register<MoneyRewardInfo, MoneyRewardController>();  // replaces the first
        ContainerBuilder builder;
        builder.RegisterInstance(wallet);
        Rewards::RegisterCoupleFactory(builder);
        root = builder.Build("Controllers");
    }

    template <class Record>
    std::unique_ptr<Container> ScopeOf(std::shared_ptr<Record> record) {
        return root->CreateChild("Reward", [&](ContainerBuilder& b) {
            // The record needs both registrations: the factory looks for it as IRewardInfo, and
            // the controller's constructor asks for the concrete class. The template keyword is
            // required because the type of the expression depends on Record.
            b.RegisterInstance(record).template As<IRewardInfo, Record>();
        });
    }

    // Declared before root, so it is destroyed after the container that refers to it.
    Wallet wallet;
    std::unique_ptr<Container> root;
    engine::ScopedCapture log;
};

TEST_F(CoupleFactoryTest, RecordOfARegisteredClassGetsANewPartnerEachTime) {
    auto record = std::make_shared<MoneyRewardInfo>();
    record->amount = 12;
    auto scope = ScopeOf(record);
    IRewardController* first = Rewards::GetResolver(*scope);
    IRewardController* second = Rewards::GetResolver(*scope);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Amount(), 12);
    // The same address proves that the wallet comes from the root container, through the child
    // scope, and is not a copy.
    EXPECT_EQ(&dynamic_cast<MoneyRewardController*>(first)->wallet, &wallet);
    EXPECT_TRUE(log->Entries().empty());
    const auto destinations = Rewards::Destinations();
    EXPECT_NE(
        std::find(destinations.begin(), destinations.end(), std::type_index(typeid(MoneyRewardController))),
        destinations.end());
}

TEST_F(CoupleFactoryTest, TheAbstractPartnerResolvesThroughTheFactory) {
    auto record = std::make_shared<MoneyRewardInfo>();
    record->amount = 5;
    auto scope = ScopeOf(record);
    IRewardController& first = scope->Resolve<IRewardController>();
    IRewardController& second = scope->Resolve<IRewardController>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Amount(), 5);
    EXPECT_NE(dynamic_cast<MoneyRewardController*>(&first), nullptr);

    auto skin = ScopeOf(std::make_shared<SkinRewardInfo>());
    // There is no pair for this record, so the factory has nothing to return and the container
    // reports a ResolutionError. The failure is also logged once.
    EXPECT_THROW(skin->Resolve<IRewardController>(), engine::ResolutionError);
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

TEST_F(CoupleFactoryTest, RecordsWithoutAPairOrWithoutARecordYieldNothing) {
    auto skin = ScopeOf(std::make_shared<SkinRewardInfo>());
    EXPECT_EQ(Rewards::GetResolver(*skin), nullptr);
    // A class derived from a registered one is not registered itself.
    auto big = ScopeOf(std::make_shared<BigMoneyRewardInfo>());
    EXPECT_EQ(Rewards::GetResolver(*big), nullptr);
    auto empty = root->CreateChild("Empty");
    EXPECT_EQ(Rewards::GetResolver(*empty), nullptr);
    // One exception for each failed lookup: a record without a pair, a derived record, and a scope
    // with no record.
    EXPECT_EQ(log->Count(LogLevel::Exception), 3u);
}

}  // namespace
}  // namespace bw
