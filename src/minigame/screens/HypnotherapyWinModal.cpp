/*
 * Freezes game time, pays the collected totals and waits for the exit button. Start does the
 * freezing, connects the button and then claims; Exit restores time, logs the result and leaves
 * through ClinicReturn. The amounts come from the run's reward controller, which is read but not
 * reset.
 */
#include "minigame/screens/HypnotherapyWinModal.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeController.h"
#include "data/locations/LocationId.h"
#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MiniGameIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/objects/RewardControllerUI.h"
#include "minigame/screens/ClinicReturn.h"
#include "ui/clinic/ClinicTexts.h"

namespace bw::minigame {

void HypnotherapyWinModal::Fields(engine::FieldVisitor& v) {
    v("rewardText", rewardText);
    v("exitButton", exitButton);
    v("softRewardFormat", softRewardFormat);
    v("hardRewardFormat", hardRewardFormat);
    v("rewardSource", rewardSource);
}

void HypnotherapyWinModal::Inject(engine::Container& container) {
    metaGames = container.TryResolve<MetaGamesController>();
    locations = container.TryResolve<LocationsController>();
    reward = container.TryResolve<RewardControllerUI>();
    infos = container.TryResolve<MetaGamesInfo>();
    trade = container.TryResolve<TradeController>();
    analytics = container.TryResolve<IAnalyticsController>();
}

void HypnotherapyWinModal::Start() {
    // Game time stays stopped until Exit sets the scale back to 1.
    GetWorld().Loop().GetTime().SetTimeScale(0);
    // Connected before the checks below, so the player can still leave when the level can't be
    // resolved and nothing is paid.
    if (engine::UiButton* button = exitButton.Get(); button && button->Get())
        exitClick = button->Get()->OnClick.Connect([this] { Exit(); });
    const MetaGameId* game = nullptr;
    const LevelId* level = nullptr;
    if (!metaGames || !infos || !MetaGameIds::TryGet(metaGames->MetaGameId(), game) ||
        !LevelIds::TryGet(metaGames->SelectLevelName(), level) || !infos->TryGetGameInfo(game) ||
        !infos->TryGetLevel(game, level))
        return;
    ClaimReward();
}

void HypnotherapyWinModal::OnDestroy() {
    exitClick.Reset();
}

// Each call pays the totals again, so it must run once per run; Start makes that one call.
void HypnotherapyWinModal::ClaimReward() {
    if (!reward) return;
    const double soft = reward->SoftAmount();
    const double hard = reward->HardAmount();
    ClinicTexts::Write(
        rewardText.Get(),
        engine::CompositeFormat::FormatInvariant(Localizator::Get(softRewardFormat), soft) + " " +
            engine::CompositeFormat::FormatInvariant(Localizator::Get(hardRewardFormat), hard));
    // Crystals are paid before the soft checks return, so a run that earned no soft money still
    // gets them. They need a "Hard" entry in the trade's slot.
    if (trade && trade->Slot().Money.ContainsKey(Hard) && hard > 0)
        trade->Earn(reward->HardRewardInfo().Money(), rewardSource, TradeController::MethodObtaining::Free);
    if (soft <= 0 || !locations || !metaGames) return;
    for (LocationController* location : locations->OwnedLocations()) {
        // Soft money belongs to a location, so only an owned one whose name matches the run's
        // origin is credited.
        if (!location || !location->Id() || location->Id()->Name() != metaGames->PreviousLocationId())
            continue;
        IParam* money = nullptr;
        // Added to what the location holds: 500 with 120 earned becomes 620.
        if (location->RootModule().TryGetParam(ParamIds::MoneySoft(), money) && money)
            money->SetValue(money->Value() + soft);
    }
}

void HypnotherapyWinModal::Exit() {
    // Restored before leaving, as the scale belongs to the world's loop and not to this screen.
    GetWorld().Loop().GetTime().SetTimeScale(1);
    const std::string level = metaGames ? metaGames->SelectLevelName() : std::string();
    if (analytics)
        analytics->LogEventFirebase(EndLevelEventName,
                                    {{"ID", JsonValue(level)}, {"State", JsonValue("true")}});
    ClinicReturn::Go(metaGames, locations, Object().Name());
}

}  // namespace bw::minigame
