#pragma once

#include "data/economy/Bonuses.h"
#include "data/params/ParamAccumulator.h"
#include "engine/text/DateTime.h"
#include "logic/economy/BankController.h"
#include "logic/economy/BonusesController.h"
#include "logic/startup/LocationScopeFixture.h"

namespace bw::test {

// The town's scope with its economy: the soft money earned into its root, its money generator, the bank
// and the bonuses of its scope, and ways to have been away.
class EconomyFixture : public LocationScopeFixture {
protected:
    EconomyFixture() {
        location->Init(*town);
        TradeParamsOf(*town);
        frames.Frame();  // the bank finds the money generator
    }

    ParamAccumulator& RootParam(const char* name) {
        ParamAccumulator* param = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param(name), param)) << name;
        return *param;
    }
    ParamAccumulator& Generator() { return RootParam("MoneyGeneration"); }
    double Money() {
        IParam* money = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param("MoneySoft"), money));
        return money ? money->Value() : 0;
    }
    BankController& Bank() { return Built().Resolve<BankController>(); }
    BonusesController& Bonuses() { return Built().Resolve<BonusesController>(); }
    // The measured absence since `away` ago (on the device's clock: the game clock never synchronizes here).
    void AwayFor(engine::TimeSpan away) {
        town->Slot().Absence().CheckTime.SetValue(engine::DateTime::UtcNow() - away);
        town->Absence().UpdateAbsence();
    }
    const Bonus& BonusNamed(const char* name) {
        const Bonus* bonus = nullptr;
        EXPECT_TRUE(bw::Bonuses::TryGet(name, bonus)) << name;
        return *bonus;
    }
};

}  // namespace bw::test
