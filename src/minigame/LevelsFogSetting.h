#pragma once

#include <optional>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/render/Color.h"
#include "minigame/FogBlend.h"

namespace bw {
class MetaGamesController;
}

namespace bw::minigame {

class LevelId;

// The fog and the camera's background colour of one level.
struct LevelFogData {
    const LevelId* id = nullptr;
    engine::Color fogColor = engine::Color::Clear();
    engine::Color cameraColor = engine::Color::Black();

    const LevelId* Id() const { return id; }
    const engine::Color& FogColor() const { return fogColor; }
    const engine::Color& CameraColor() const { return cameraColor; }
    void Fields(engine::FieldVisitor& v);
};

// Gives the scene the fog of the run's level: from the frame after the scene starts the world's fog moves
// to the level's colour within half a second of game time (`FogBlend`), and once it is there the camera
// takes the level's background colour. The world's fog and background are put back when the scene goes,
// so the clinic shown next is drawn as it always is.
class LevelsFogSetting final : public engine::Component, public engine::IInjectable {
public:
    std::vector<LevelFogData> fogDatas;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const LevelFogData* FogData() const { return fogData; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MetaGamesController* metaGames = nullptr;
    const LevelFogData* fogData = nullptr;
    std::optional<FogBlend> blend;
    int64_t startFrame = 0;
    bool remembered = false;
    engine::Color previousFog = engine::Color::Clear();
    engine::Color previousBackground = engine::Color::Black();
};

}  // namespace bw::minigame
