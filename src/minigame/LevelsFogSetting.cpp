/*
 * Picks the fog entry of the run's level, blends the world's fog to it over several frames, then
 * switches the camera background. Start saves the world's own colours and arms the blend, Update
 * advances it, and OnDestroy puts the saved colours back.
 */
#include "minigame/LevelsFogSetting.h"

#include "data/minigame/MiniGameIds.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/world/DrawnWorld.h"
#include "logic/minigame/MetaGamesController.h"

namespace bw::minigame {

void LevelFogData::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("fogColor", fogColor);
    v("cameraColor", cameraColor);
}

void LevelsFogSetting::Fields(engine::FieldVisitor& v) {
    v("fogDatas", fogDatas);
}

void LevelsFogSetting::Inject(engine::Container& container) {
    metaGames = container.TryResolve<MetaGamesController>();
}

void LevelsFogSetting::Start() {
    const LevelId* level = nullptr;
    if (metaGames && LevelIds::TryGet(metaGames->SelectLevelName(), level)) {
        for (const LevelFogData& data : fogDatas) {
            if (data.id == level) {
                // Points into fogDatas, so that vector must not be resized or reassigned while the
                // component lives.
                fogData = &data;
                break;
            }
        }
    }
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    if (!fogData || !drawn) return;
    previousFog = drawn->Lighting().fog;
    previousBackground = drawn->Camera().Background();
    // Lets OnDestroy tell saved colours from the defaults; without a matching level nothing was
    // changed and nothing is restored.
    remembered = true;
    blend.emplace(fogData->fogColor);
    // The change begins once the frame of the start has ended.
    startFrame = GetWorld().Loop().GetTime().FrameCount();
}

void LevelsFogSetting::Update() {
    if (!blend) return;
    const engine::Time& time = GetWorld().Loop().GetTime();
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    // A start in frame 10 makes its first step in frame 11.
    if (time.FrameCount() <= startFrame || !drawn) return;
    bool done = false;
    // Each step takes the fog left by the one before, so the colour is carried in the world's
    // lighting.
    drawn->Lighting().fog = blend->Step(drawn->Lighting().fog, static_cast<float>(time.Delta()), done);
    if (!done) return;
    drawn->Camera().SetBackground(fogData->cameraColor);
    blend.reset();
}

void LevelsFogSetting::OnDestroy() {
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    // The restore does not depend on the blend, so a scene closed halfway through it also gives
    // the colours back.
    if (!remembered || !drawn) return;
    drawn->Lighting().fog = previousFog;
    drawn->Camera().SetBackground(previousBackground);
}

}  // namespace bw::minigame
