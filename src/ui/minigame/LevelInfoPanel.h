#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class IModalsController;
class MetaGamesSlot;
class ModuleView;

namespace minigame {

class MetaGameInfo;
class MetaGameLevelInfo;

// One level's card in the level list: its number, picture and rewards (none once the level is completed),
// and its lock while the level before it is not completed. Its play button opens the level's screen
// above the list, unless the card is locked.
class LevelInfoPanel final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::SceneObject> lockedBlock;
    engine::Handle<engine::UiText> lockedText;
    engine::Handle<engine::SceneObject> softRewardBlock;
    // Localization keys of formats with the amount as {0}.
    std::string softRewardFormat;
    engine::Handle<engine::UiText> softRewardText;
    engine::Handle<engine::SceneObject> hardRewardBlock;
    std::string hardRewardFormat;
    engine::Handle<engine::UiText> hardRewardText;
    engine::Handle<engine::UiButton> playButton;
    std::string levelNumberKey = "level_number";
    std::string needCompleteLevelKey = "need_complete_level";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    bool IsLocked() const { return isLocked; }
    const MetaGameLevelInfo* Level() const { return levelInfo; }
    // Opens the level's screen; nothing while locked.
    void Play();

protected:
    void Start() override;

private:
    void ShowRewards(bool completed);
    void ShowLock();

    MetaGameInfo* gameInfo = nullptr;
    MetaGameLevelInfo* levelInfo = nullptr;
    engine::Handle<ModuleView> moduleView;
    MetaGamesSlot* slot = nullptr;
    IModalsController* modals = nullptr;
    bool isLocked = false;
    engine::Subscription playClick;
};

}  // namespace minigame
}  // namespace bw
