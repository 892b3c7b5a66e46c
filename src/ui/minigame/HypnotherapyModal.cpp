/*
 * Fills the screen of one game and leads on to its level list. Inject collects the services, each
 * of which may be missing, and Start looks up the game's record by gameId, on which the progress
 * and the levels button depend. OpenLevelsPanel then hands that record to the level list.
 */
#include "ui/minigame/HypnotherapyModal.h"

#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/minigame/LevelRewards.h"
#include "ui/minigame/LevelsModal.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"

namespace bw::minigame {

void HypnotherapyModal::Fields(engine::FieldVisitor& v) {
    v("gameId", gameId);
    v("title", title);
    v("description", description);
    v("gameIcon", gameIcon);
    v("levelsProgress", levelsProgress);
    v("completeCountColor", completeCountColor);
    v("levelsButton", levelsButton);
    v("closeButton", closeButton);
}

void HypnotherapyModal::Inject(engine::Container& container) {
    metaGamesInfo = container.TryResolve<MetaGamesInfo>();
    modal = container.TryResolve<IModal>();
    modals = container.TryResolve<IModalsController>();
    moduleView = container.TryResolve<ModuleView>();
    slot = container.TryResolve<MetaGamesSlot>();
}

void HypnotherapyModal::Start() {
    // The texts come from the id alone, so they appear even when the game has no record.
    if (gameId) {
        ClinicTexts::Localize(title.Get(), gameId->ToLocalizationId());
        ClinicTexts::Localize(description.Get(), gameId->ToLocalizationDescriptionId());
    }
    info = metaGamesInfo ? metaGamesInfo->TryGetGameInfo(gameId) : nullptr;
    // Connected before the early return below, so that a screen without a record can still be
    // closed.
    if (engine::UiButton* close = closeButton.Get(); close && close->Get()) {
        closeClick = close->Get()->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    engine::UiButton* button = levelsButton.Get();
    // The progress needs both the record, for the number of levels, and the slot, for the
    // completed ones; if either is missing, the button and the progress go together.
    if (!info || !slot) {
        if (button) button->Object().SetActive(false);
        if (engine::UiText* progress = levelsProgress.Get()) progress->Object().SetActive(false);
        return;
    }
    if (engine::UiImage* icon = gameIcon.Get(); icon && !info->preview.empty())
        icon->SetSprite(info->preview);
    // With 3 levels completed out of 12 the text reads "3/12", and completeCountColor is passed
    // along for the completed count.
    ClinicTexts::Write(levelsProgress.Get(),
                       LevelRewards::Progress(completeCountColor, slot->CompleteLevelCount(gameId->Name()),
                                              static_cast<int>(info->Levels().size())));
    if (button && button->Get()) levelsClick = button->Get()->OnClick.Connect([this] { OpenLevelsPanel(); });
}

void HypnotherapyModal::OpenLevelsPanel() {
    if (!info || !modals) return;
    if (modal) modal->Hide();
    IModalsController::Arguments arguments{ModalArgument::Of(*info)};
    // The view is optional: the list opens without it when the handle no longer gives one.
    if (ModuleView* view = moduleView.Get()) arguments.push_back(ModalArgument::Of(*view));
    modals->Show<LevelsModal>(std::move(arguments));
}

}  // namespace bw::minigame
