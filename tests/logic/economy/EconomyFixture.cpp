/*
 * Builds the town's scope and gives the economy tests short ways to its params, bank and bonuses.
 * The scope is initialised first, because Bank and Bonuses resolve from it, and a frame then has
 * to pass before the bank knows its generator.
 */
#include "logic/economy/EconomyFixture.h"

namespace bw::test {

EconomyFixture::EconomyFixture() {
    location->Init(*town);
    TradeParamsOf(*town);
    frames.Frame();  // the bank finds the money generator
}

EconomyFixture::~EconomyFixture() = default;

ParamAccumulator& EconomyFixture::RootParam(const char* name) {
    ParamAccumulator* param = nullptr;
    EXPECT_TRUE(town->RootModule().TryGetParam(Param(name), param)) << name;
    return *param;
}

double EconomyFixture::Money() {
    IParam* money = nullptr;
    EXPECT_TRUE(town->RootModule().TryGetParam(Param("MoneySoft"), money));
    return money ? money->Value() : 0;
}

BankController& EconomyFixture::Bank() {
    return Built().Resolve<BankController>();
}

BonusesController& EconomyFixture::Bonuses() {
    return Built().Resolve<BonusesController>();
}

// Moves the last check into the past and measures at once. The clock runs on between the two
// steps, so the duration can come out slightly above the one asked for.
void EconomyFixture::AwayFor(engine::TimeSpan away) {
    town->Slot().Absence().CheckTime.SetValue(engine::DateTime::UtcNow() - away);
    town->Absence().UpdateAbsence();
}

const Bonus& EconomyFixture::BonusNamed(const char* name) {
    const Bonus* bonus = nullptr;
    EXPECT_TRUE(bw::Bonuses::TryGet(name, bonus)) << name;
    return *bonus;
}

}  // namespace bw::test
