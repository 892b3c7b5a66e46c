/*
 * Stops the world's game time when the component starts and sets it running again on both ways
 * out. Return then hides the modal, while Exit hands over to ClinicReturn with the services found
 * by Inject, which may be null.
 */
#include "minigame/HypnotherapyPauseModal.h"

#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiButton.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/screens/ClinicReturn.h"
#include "ui/modals/IModal.h"

namespace bw::minigame {

void HypnotherapyPauseModal::Fields(engine::FieldVisitor& v) {
    v("returnButton", returnButton);
    v("exitButton", exitButton);
}

void HypnotherapyPauseModal::Inject(engine::Container& container) {
    metaGames = container.TryResolve<MetaGamesController>();
    modal = container.TryResolve<IModal>();
    locations = container.TryResolve<LocationsController>();
}

void HypnotherapyPauseModal::Start() {
    SetTimeScale(0);
    // A button that is not set is skipped, and the other one still works.
    if (engine::UiButton* button = returnButton.Get(); button && button->Get())
        returnClick = button->Get()->OnClick.Connect([this] { Return(); });
    if (engine::UiButton* button = exitButton.Get(); button && button->Get())
        exitClick = button->Get()->OnClick.Connect([this] { Exit(); });
}

void HypnotherapyPauseModal::SetTimeScale(double scale) {
    GetWorld().Loop().GetTime().SetTimeScale(scale);
}

void HypnotherapyPauseModal::Return() {
    // Time runs again even when no modal was resolved to hide.
    SetTimeScale(1);
    if (modal) modal->Hide();
}

void HypnotherapyPauseModal::Exit() {
    // The scale belongs to the world's loop, not to this component, so it is set back before
    // leaving; otherwise it would stay 0.
    SetTimeScale(1);
    ClinicReturn::Go(metaGames, locations, Object().Name());
}

}  // namespace bw::minigame
