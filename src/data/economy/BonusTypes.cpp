/*
 * Ties C++ types to string names in the registry it is given, one call per type. Register keeps no
 * state of its own; its only effect is on that registry. The strings are written out by hand and
 * do not follow the C++ namespace, so renaming a class here leaves its registered name as it was.
 */
#include "data/economy/BonusTypes.h"

#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/Bonuses.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "data/modules/StyleInfo.h"

namespace bw {

void BonusTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<Bonuses>("Game.Data.Bonuses.Bonuses").Base<engine::Asset>();
    // ActivationBonus is registered in its own right although PatientDischarge derives from it.
    // Both name engine::Asset as their base, so the step between them is not recorded here.
    registry.Register<ActivationBonus>("Game.Data.Bonuses.ActivationBonus").Base<engine::Asset>();
    registry.Register<PatientDischarge>("Game.Data.Bonuses.PatientDischarge").Base<engine::Asset>();
    registry.Register<BankBonus>("Game.Data.Bonuses.BankBonus").Base<engine::Asset>();
    registry.Register<CancellationBonus>("Game.Data.Bonuses.CancellationBonus").Base<engine::Asset>();
    // The param effect kinds are listed leaf by leaf; their shared parents ParamEffectBonus and
    // FormatParamEffectBonus get no entry. A new leaf therefore needs its own line, even when its
    // class body is empty.
    registry.Register<BuildDurationParamBonus>("Game.Data.Bonuses.BuildDurationParamBonus")
        .Base<engine::Asset>();
    registry.Register<ConstructionPriceParamBonus>("Game.Data.Bonuses.ConstructionPriceParamBonus")
        .Base<engine::Asset>();
    registry.Register<GuestExitExtraParamBonus>("Game.Data.Bonuses.GuestExitExtraParamBonus")
        .Base<engine::Asset>();
    registry.Register<GuestExitIncomeParamBonus>("Game.Data.Bonuses.GuestExitIncomeParamBonus")
        .Base<engine::Asset>();
    registry.Register<ResearchSpeedParamBonus>("Game.Data.Bonuses.ResearchSpeedParamBonus")
        .Base<engine::Asset>();
    registry.Register<StaffCapacityParamBonus>("Game.Data.Bonuses.StaffCapacityParamBonus")
        .Base<engine::Asset>();
    registry.Register<StaffPriceParamBonus>("Game.Data.Bonuses.StaffPriceParamBonus").Base<engine::Asset>();
    registry.Register<StaffSpeedParamBonus>("Game.Data.Bonuses.StaffSpeedParamBonus").Base<engine::Asset>();
    registry.Register<NecessityParamBonus>("Game.Data.Bonuses.NecessityParamBonus").Base<engine::Asset>();
    // The same holds for the rate kinds: RateBonus itself has no entry, only the three classes
    // built on it.
    registry.Register<IncomeBonus>("Game.Data.Bonuses.IncomeBonus").Base<engine::Asset>();
    registry.Register<NecessitiesGeneratorBonus>("Game.Data.Bonuses.NecessitiesGeneratorBonus")
        .Base<engine::Asset>();
    registry.Register<UpgradePriceBonus>("Game.Data.Bonuses.UpgradePriceBonus").Base<engine::Asset>();
    registry.Register<MoneyBonus>("Game.Data.Bonuses.MoneyBonus").Base<engine::Asset>();
    registry.Register<NecessityBonus>("Game.Data.Bonuses.NecessityBonus").Base<engine::Asset>();
    registry.Register<RemoveAdsBonus>("Game.Data.Bonuses.RemoveAdsBonus").Base<engine::Asset>();
    // Registered by interface instead of by asset base: it is a reward that points at a bonus, not
    // a bonus itself.
    registry.Register<BonusRewardInfo>("Game.Data.Bonuses.BonusRewardInfo").Interface<IRewardInfo>();
    // From here on the names leave the Bonuses group, and StyleInfo sits directly under Game.Data.
    registry.Register<GiftsInfo>("Game.Data.Gift.GiftsInfo").Base<engine::Asset>();
    registry.Register<IncomeMultiplierInfo>("Game.Data.IncomeMultiplier.IncomeMultiplierInfo")
        .Base<engine::Asset>();
    registry.Register<StyleInfo>("Game.Data.StyleInfo").Base<engine::Asset>();
}

}  // namespace bw
