/*
 * Finds the level entry whose id's name equals the run's level name, instantiates its template,
 * injects the copy and announces its LevelView. Each failure returns before the event is raised,
 * so listeners only ever receive a usable level.
 */
#include "minigame/LevelsView.h"

#include <algorithm>

#include "data/minigame/MiniGameIds.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/LevelView.h"

namespace bw::minigame {

void LevelInfo::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("template", levelTemplate);
}

void LevelsView::Fields(engine::FieldVisitor& v) {
    v("levelsRoot", levelsRoot);
    v("gameId", gameId);
    v("levelPlace", levelPlace);
    v("levelViews", levelViews);
}

void LevelsView::Inject(engine::Container& scope) {
    metaGames = scope.TryResolve<MetaGamesController>();
    // Kept because the level is made later, in Start, and its copy needs the same scope for
    // injection.
    container = &scope;
}

void LevelsView::Start() {
    const std::string levelName = metaGames ? metaGames->SelectLevelName() : std::string();
    const auto found = std::ranges::find_if(
        levelViews, [&](const LevelInfo& info) { return info.id && info.id->Name() == levelName; });
    // An unknown name, an entry without a template and a missing container all end in the same log
    // line.
    if (found == levelViews.end() || !found->levelTemplate || !container) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("{0}  level {1} is not found",
                                                     gameId ? gameId->Name() : std::string(), levelName),
            Object().Name());
        return;
    }
    engine::SceneObject* copy = found->levelTemplate->Instantiate(GetWorld(), levelPlace.Get());
    if (!copy) return;
    // Without a parent the copy may land in another scene, so it is moved into this component's
    // own.
    if (!levelPlace.Get() && &copy->GetScene() != &Object().GetScene())
        GetWorld().MoveToScene(*copy, Object().GetScene());
    // Injected before the event, so the level has its populations by the time listeners start
    // spawning.
    container->InjectObject(*copy);
    LevelView* made = copy->GetComponent<LevelView>();
    if (!made) {
        engine::Log::Error("The level " + levelName + " has no LevelView at its root", Object().Name());
        return;
    }
    // Stored before the event, so a listener that calls Level() already gets the new level.
    level = engine::Handle<LevelView>(made);
    onLevelCreate.Raise(*made);
}

}  // namespace bw::minigame
