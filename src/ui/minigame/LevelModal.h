#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
class CameraController;
class IAnalyticsController;
class IModal;
class LocationsController;
class MetaGamesController;
class MetaGamesSlot;
class ModuleView;
class ParamId;

namespace minigame {

class MetaGameInfo;
class MetaGameLevelInfo;

// The screen of one level, opened from its card with the game's record, the level and the room's view:
// the level's number, the game's picture and the rewards still to win. Its start button begins the run:
// the mini-game's location is owned if it is not yet, the room's upgrade values and the level go to the
// run, the start is reported and the game switches to the mini-game's scene.
class LevelModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* StartLevelEventName = "Hypno_Level_Start";

    using UpgradeValues = std::vector<std::pair<const ParamId*, double>>;

    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::SceneObject> rewardBlock;
    engine::Handle<engine::UiText> rewardText;
    // Localization keys of formats with the amount as {0}.
    std::string softRewardFormat;
    std::string hardRewardFormat;
    std::vector<const ParamId*> ignoreSubmodulesParams;
    std::string levelNumberKey = "level_number";
    engine::Handle<engine::UiButton> startButton;
    engine::Handle<engine::UiButton> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The run's dictionary: each param id's name to its value, in the given order.
    static std::shared_ptr<std::map<std::string, float>> ConvertParams(const UpgradeValues& values);
    void StartLevel();

protected:
    void Start() override;

private:
    void ShowRewards();
    // The room's upgrade values, its submodules in order; false (logged) when a param comes twice.
    bool CollectUpgradeValues(UpgradeValues& values) const;

    LocationsController* locations = nullptr;
    engine::Handle<ModuleView> moduleView;
    MetaGameInfo* info = nullptr;
    MetaGameLevelInfo* levelInfo = nullptr;
    MetaGamesSlot* slot = nullptr;
    MetaGamesController* metaGames = nullptr;
    engine::Handle<CameraController> camera;
    IModal* modal = nullptr;
    IAnalyticsController* analytics = nullptr;
    engine::Subscription startClick;
    engine::Subscription closeClick;
};

}  // namespace minigame
}  // namespace bw
