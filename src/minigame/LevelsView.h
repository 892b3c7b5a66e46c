#pragma once

#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw {
class MetaGamesController;
}

namespace bw::minigame {

class LevelId;
class LevelView;
class MetaGameId;

// A level the scene can make: its id and its template, whose root holds the LevelView.
struct LevelInfo {
    const LevelId* id = nullptr;
    engine::TemplateRef levelTemplate;

    const LevelId* Id() const { return id; }
    const engine::TemplateRef& Template() const { return levelTemplate; }
    void Fields(engine::FieldVisitor& v);
};

// Makes the level of the run once the scene starts: the first of `levelViews` whose id's name is the run's
// level name, copied under `levelPlace` and injected from the scene's scope; then OnLevelCreate, on which
// the units and objects spawn. A run whose level the scene lacks logs it and leaves the scene empty.
class LevelsView final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> levelsRoot;
    const MetaGameId* gameId = nullptr;
    engine::Handle<engine::SceneObject> levelPlace;
    std::vector<LevelInfo> levelViews;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    engine::SceneObject* LevelsRoot() const { return levelsRoot.Get(); }
    LevelView* Level() const { return level.Get(); }
    Event<LevelView&>& OnLevelCreate() { return onLevelCreate; }

protected:
    void Start() override;

private:
    MetaGamesController* metaGames = nullptr;
    engine::Container* container = nullptr;
    engine::Handle<LevelView> level;
    Event<LevelView&> onLevelCreate;
};

}  // namespace bw::minigame
