#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiButton;
}
class IModal;
class IParamsContainer;
class LocationController;
class MetaGamesController;
class ModuleId;
class ModuleView;
class ParamAccumulator;
class UnitsController;
class UnitsGroup;

namespace minigame {

class MetaGameInfo;

// The level list of a mini-game, opened with the game's record and the room's view. Each time it opens it
// works out the clinic's income figure ("profit": what the guests and the wards add to the soft money's
// generator, plus the location's base income), hands it to the run and turns it into every level's soft
// reward; then it lists one card per level and a few placeholder cards that go on counting. Without the
// soft money's generator the list stays empty.
class LevelsModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> levelsPanel;
    // A template whose root carries a LevelInfoPanel.
    engine::TemplateRef levelPanel;
    const ModuleId* wardModuleId = nullptr;
    const UnitsGroup* guestsGroup = nullptr;
    // A template whose root carries a FakeLevelInfoPanel; may be absent.
    engine::TemplateRef fakeLevelPanel;
    int32_t fakePanelCreateCount = 3;
    engine::Handle<engine::UiButton> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    float Profit() const { return profit; }
    const std::vector<std::string>& WardsEffects() const { return wardsEffects; }

protected:
    void Start() override;

private:
    ParamAccumulator* FindSoftGenerator() const;
    void CollectWardKeys();
    std::vector<std::string> GuestKeys() const;
    void CreateCards();

    engine::Container* container = nullptr;
    MetaGameInfo* info = nullptr;
    engine::Handle<ModuleView> moduleView;
    IParamsContainer* params = nullptr;
    LocationController* location = nullptr;
    UnitsController* units = nullptr;
    MetaGamesController* metaGames = nullptr;
    IModal* modal = nullptr;
    engine::Subscription closeClick;
    std::vector<std::string> wardsEffects;
    float profit = 0;
    int32_t lastOrder = 0;
    // The cards' scopes, which end with the list.
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
};

}  // namespace minigame
}  // namespace bw
