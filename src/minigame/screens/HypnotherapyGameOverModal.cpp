/*
 * Runs a countdown that ends in one of two ways: a successful trade on either button calls
 * Respawn, or the time runs out and Update calls Exit. Both clear timerOn, which is what keeps
 * Update from acting again. Start subscribes to the buttons and sets the timer, so the fields and
 * injected pointers must be in place by then.
 */
#include "minigame/screens/HypnotherapyGameOverModal.h"

#include <cmath>
#include <string>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/screens/ClinicReturn.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/UnitsView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/modals/IModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw::minigame {

void HypnotherapyGameOverModal::Fields(engine::FieldVisitor& v) {
    v("startTimer", startTimer);
    v("timerText", timerText);
    v("progress", progress);
    v("hardButton", hardButton);
    v("adsButton", adsButton);
}

void HypnotherapyGameOverModal::Inject(engine::Container& container) {
    metaGames = container.TryResolve<MetaGamesController>();
    modal = container.TryResolve<IModal>();
    locations = container.TryResolve<LocationsController>();
    units = container.TryResolve<UnitsView>();
    analytics = container.TryResolve<IAnalyticsController>();
}

void HypnotherapyGameOverModal::Listen(const UiTradeButton* holder, engine::Subscription& traded) {
    TradeButton* button = holder ? holder->Get() : nullptr;
    // A missing button is simply not listened to; the other one and the countdown still work.
    if (!button) return;
    traded = button->OnTraded().Subscribe([this](const IMoney*, bool success) {
        // A failed trade changes nothing here, and the countdown goes on.
        if (success) Respawn();
    });
}

void HypnotherapyGameOverModal::Start() {
    Listen(hardButton.Get(), hardTraded);
    Listen(adsButton.Get(), adsTraded);
    timer = startTimer;
    timerOn = true;
}

void HypnotherapyGameOverModal::OnDestroy() {
    hardTraded.Reset();
    adsTraded.Reset();
}

void HypnotherapyGameOverModal::Update() {
    if (!timerOn) return;
    timer -= GetWorld().Loop().GetTime().Delta();
    if (timer > 0) {
        // With 3.2 of 10 seconds left the fill is 0.32 and the text reads 4. Rounding up keeps the
        // text from showing 0 while time remains; the check of startTimer avoids a division by
        // zero.
        if (engine::UiImage* image = progress.Get(); image && image->Get())
            image->Get()->fillAmount = startTimer > 0 ? static_cast<float>(timer / startTimer) : 0;
        ClinicTexts::Write(timerText.Get(), std::to_string(static_cast<int>(std::ceil(timer))));
        return;
    }
    timerOn = false;
    Exit();
}

void HypnotherapyGameOverModal::Respawn() {
    // Stopped first, or the countdown could still end the run of a player who has just been
    // revived.
    timerOn = false;
    if (modal) modal->Hide();
    if (PlayerView* player = units ? units->Player() : nullptr) player->Respawn();
}

void HypnotherapyGameOverModal::Exit() {
    timerOn = false;
    if (modal) modal->Hide();
    const std::string level = metaGames ? metaGames->SelectLevelName() : std::string();
    // The event name is shared with the win screen; State tells a lost run from a won one.
    if (analytics)
        analytics->LogEventFirebase(EndLevelEventName,
                                    {{"ID", JsonValue(level)}, {"State", JsonValue("false")}});
    ClinicReturn::Go(metaGames, locations, Object().Name());
}

}  // namespace bw::minigame
