/*
 * Fills one level's card from the injected game and level records and opens the level on demand.
 * Start writes the number and picture, asks the slot whether the level is completed, and passes
 * the answer to ShowRewards; ShowLock then works out isLocked, which Play checks before it opens
 * anything. The records and their ids are checked once in Start, and the two Show methods rely on
 * that.
 */
#include "ui/minigame/LevelInfoPanel.h"

#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/minigame/LevelModal.h"
#include "ui/modals/IModalsController.h"

namespace bw::minigame {
namespace {

// Shows the block when the reward has an amount above 0, with its amount in the text.
void ShowReward(const MoneyRewardInfo* reward, engine::SceneObject* block, engine::UiText* text,
                const std::string& format) {
    const IMoney* money = reward ? reward->Money() : nullptr;
    // With no reward or no money in it, the block and the text stay as they were.
    if (!money) return;
    if (block) block->SetActive(money->Amount() > 0);
    ClinicTexts::Localize(text, format, {engine::FormatArg(money->Amount())});
}

}  // namespace

void LevelInfoPanel::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("icon", icon);
    v("lockedBlock", lockedBlock);
    v("lockedText", lockedText);
    v("softRewardBlock", softRewardBlock);
    v("softRewardFormat", softRewardFormat);
    v("softRewardText", softRewardText);
    v("hardRewardBlock", hardRewardBlock);
    v("hardRewardFormat", hardRewardFormat);
    v("hardRewardText", hardRewardText);
    v("playButton", playButton);
    v("levelNumberKey", levelNumberKey);
    v("needCompleteLevelKey", needCompleteLevelKey);
}

void LevelInfoPanel::Inject(engine::Container& container) {
    gameInfo = container.TryResolve<MetaGameInfo>();
    levelInfo = container.TryResolve<MetaGameLevelInfo>();
    moduleView = container.TryResolve<ModuleView>();
    slot = container.TryResolve<MetaGamesSlot>();
    modals = container.TryResolve<IModalsController>();
}

void LevelInfoPanel::Start() {
    if (engine::UiButton* button = playButton.Get(); button && button->Get())
        playClick = button->Get()->OnClick.Connect([this] { Play(); });
    // ShowRewards and ShowLock dereference the records and the game's id without checks of their
    // own, so they may only be called after this line.
    if (!levelInfo || !gameInfo || !gameInfo->metaGameId || !levelInfo->levelId) return;
    ClinicTexts::Localize(title.Get(), levelNumberKey, {engine::FormatArg(levelInfo->order)});
    if (engine::UiImage* image = icon.Get(); image && !levelInfo->preview.empty())
        image->SetSprite(levelInfo->preview);
    // Without a slot the level counts as not completed, and its rewards are shown.
    const bool completed =
        slot && slot->TryCompletedLevel(gameInfo->metaGameId->Name(), levelInfo->levelId->Name());
    ShowRewards(completed);
    ShowLock();
}

// ShowReward is called for its texts; the visibility it sets is overwritten below. For a completed
// level with a reward of 50, the block is switched on first and then off again.
void LevelInfoPanel::ShowRewards(bool completed) {
    ShowReward(levelInfo->SoftReward(), softRewardBlock.Get(), softRewardText.Get(), softRewardFormat);
    ShowReward(levelInfo->HardReward(), hardRewardBlock.Get(), hardRewardText.Get(), hardRewardFormat);
    // The completion decides last: a completed level shows no rewards, one still to play shows both
    // blocks, even a reward of 0.
    if (engine::SceneObject* block = softRewardBlock.Get()) block->SetActive(!completed);
    if (engine::SceneObject* block = hardRewardBlock.Get()) block->SetActive(!completed);
}

void LevelInfoPanel::ShowLock() {
    const LevelId* previous = levelInfo->previousLevelId;
    // A level with no predecessor is always open. One with a predecessor is locked until the slot
    // reports that one completed, so without a slot it stays locked.
    isLocked = previous && !(slot && slot->TryCompletedLevel(gameInfo->metaGameId->Name(), previous->Name()));
    if (engine::SceneObject* block = lockedBlock.Get()) block->SetActive(isLocked);
    // The text names the level to complete first by counting back one: a locked card with order 5
    // asks for level 4. This holds as long as the predecessor's order is one lower.
    if (isLocked)
        ClinicTexts::Localize(lockedText.Get(), needCompleteLevelKey,
                              {engine::FormatArg(levelInfo->order - 1)});
}

void LevelInfoPanel::Play() {
    // The button stays connected on a locked card, so this test is what keeps the level closed.
    if (isLocked || !modals || !gameInfo || !levelInfo) return;
    IModalsController::Arguments arguments{ModalArgument::Of(*gameInfo), ModalArgument::Of(*levelInfo)};
    // The view goes last and only if it still exists; the game and level records are passed in
    // every case.
    if (ModuleView* view = moduleView.Get()) arguments.push_back(ModalArgument::Of(*view));
    modals->Show<LevelModal>(std::move(arguments));
}

}  // namespace bw::minigame
