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
    EconomyFixture();
    ~EconomyFixture() override;

    ParamAccumulator& RootParam(const char* name);
    ParamAccumulator& Generator() { return RootParam("MoneyGeneration"); }
    double Money();
    BankController& Bank();
    BonusesController& Bonuses();
    // The measured absence since `away` ago (on the device's clock: the game clock never synchronizes here).
    void AwayFor(engine::TimeSpan away);
    const Bonus& BonusNamed(const char* name);
};

}  // namespace bw::test
