/*
 * Turns the clinic's current income into level rewards and builds the list of cards that show the
 * levels. Injection collects the services, any of which may be missing; the start step then finds
 * the income accumulator, gathers the ward and guest keys and sums what those sources contribute.
 * Each level receives its reward before its card is created, and the placeholders follow because
 * they go on from the last real level's number. The ward keys and the profit stay in members for
 * later readers.
 */
#include "ui/minigame/LevelsModal.h"

#include <algorithm>

#include "data/minigame/MetaGamesInfo.h"
#include "data/params/IParamsContainer.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiButton.h"
#include "logic/locations/LocationController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/ModuleView.h"
#include "ui/minigame/FakeLevelInfoPanel.h"
#include "ui/minigame/LevelRewards.h"
#include "ui/modals/IModal.h"

namespace bw::minigame {
namespace {

void AddOnce(std::vector<ModuleController*>& modules, ModuleController* module) {
    // Compares pointers, so a module reached by two routes is kept once, and a null parent or part
    // is dropped.
    if (module && std::find(modules.begin(), modules.end(), module) == modules.end())
        modules.push_back(module);
}

}  // namespace

void LevelsModal::Fields(engine::FieldVisitor& v) {
    v("levelsPanel", levelsPanel);
    v("levelPanel", levelPanel);
    v("wardModuleId", wardModuleId);
    v("guestsGroup", guestsGroup);
    v("fakeLevelPanel", fakeLevelPanel);
    v("fakePanelCreateCount", fakePanelCreateCount);
    v("closeButton", closeButton);
}

void LevelsModal::Inject(engine::Container& scope) {
    container = &scope;
    info = scope.TryResolve<MetaGameInfo>();
    moduleView = scope.TryResolve<ModuleView>();
    params = scope.TryResolve<IParamsContainer>();
    location = scope.TryResolve<LocationController>();
    units = scope.TryResolve<UnitsController>();
    metaGames = scope.TryResolve<MetaGamesController>();
    modal = scope.TryResolve<IModal>();
}

void LevelsModal::Start() {
    // Connected before the checks below, so the close button works even when no list is built.
    if (engine::UiButton* button = closeButton.Get(); button && button->Get()) {
        closeClick = button->Get()->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    ParamAccumulator* generator = FindSoftGenerator();
    if (!generator || !info || !location) return;
    // Must run before the profit is computed, which reads wardsEffects. It uses location without a
    // check of its own and relies on the one above.
    CollectWardKeys();
    profit =
        LevelRewards::Profit(*generator, GuestKeys(), wardsEffects, location->Info().MoneySoftBaseIncome());
    if (metaGames) metaGames->SetPreviousLevelProfit(profit);
    CreateCards();
}

// Follows a chain: the soft money parameter, its info, the id linked there as its generator, then
// the parameter of that id. A break at any step, or a parameter that is not a ParamAccumulator,
// gives nullptr, and Start then stops.
ParamAccumulator* LevelsModal::FindSoftGenerator() const {
    IParam* money = nullptr;
    if (!params || !params->TryGetParam(ParamIds::MoneySoft(), money) || !money->Info()) return nullptr;
    const ParamId* generatorId = nullptr;
    if (!money->Info()->TryGet(LinkedParamPurpose::Generator, generatorId)) return nullptr;
    IParam* generator = nullptr;
    if (!params->TryGetParam(generatorId, generator)) return nullptr;
    return dynamic_cast<ParamAccumulator*>(generator);
}

void LevelsModal::CollectWardKeys() {
    std::vector<ModuleController*> wards;
    for (ModuleController* module : location->Modules()) {
        if (module && module->Descriptor().Id() == wardModuleId) wards.push_back(module);
    }
    // The keys come in the order wards, parents, submodules. Two wards under one parent, with two
    // parts of their own each, give 2 + 1 + 4 = 7 keys.
    std::vector<ModuleController*> keyed;
    for (ModuleController* ward : wards) AddOnce(keyed, ward);
    for (ModuleController* ward : wards) AddOnce(keyed, ward->Parent());
    for (ModuleController* ward : wards) {
        for (ModuleController* part : ward->Submodules()) AddOnce(keyed, part);
    }
    wardsEffects.clear();
    for (ModuleController* module : keyed) wardsEffects.push_back(module->Descriptor().ToString());
}

std::vector<std::string> LevelsModal::GuestKeys() const {
    std::vector<std::string> keys;
    // With no units or no guest group the list is empty, and the profit rests on the wards and the
    // base income alone.
    if (!units || !guestsGroup) return keys;
    for (UnitController* unit : units->All()) {
        if (unit && unit->Group() && *unit->Group() <= *guestsGroup)
            keys.push_back(unit->Descriptor().ToString());
    }
    return keys;
}

void LevelsModal::CreateCards() {
    engine::SceneObject* panel = levelsPanel.Get();
    for (MetaGameLevelInfo& level : info->Levels()) {
        // A profit of 19 with a coefficient of 0.5 gives 9.5, rounded up to 10. The reward is set
        // even when there is no card template.
        auto money = std::make_unique<MoneyParam>(
            ParamIds::MoneySoft(), LevelRewards::SoftReward(profit, level.softRewardCoefficient));
        level.SetSoftReward(std::make_shared<MoneyRewardInfo>(std::move(money)));
        lastOrder = level.order;
        if (!levelPanel) continue;
        auto scope =
            container->CreateChild("Level " + std::to_string(level.order), [&](engine::ContainerBuilder& b) {
                b.RegisterInstance(*info);
                b.RegisterInstance(level);
                if (ModuleView* view = moduleView.Get()) b.RegisterComponent(*view);
            });
        if (engine::SceneObject* card = levelPanel->Instantiate(GetWorld(), panel))
            scope->InjectObject(*card);
        // Kept in a member so that the scope outlives this loop; a local one would end before the
        // card's start step.
        cardScopes.push_back(std::move(scope));
    }
    if (!fakeLevelPanel) return;
    for (int32_t i = 0; i < fakePanelCreateCount; ++i) {
        // If the last level's order is 5, three placeholders get 6, 7 and 8; with no levels they
        // start at 1.
        ++lastOrder;
        engine::SceneObject* card = fakeLevelPanel->Instantiate(GetWorld(), panel);
        if (FakeLevelInfoPanel* fake = card ? card->GetComponent<FakeLevelInfoPanel>() : nullptr)
            fake->SetLevelOrder(lastOrder);
    }
}

}  // namespace bw::minigame
