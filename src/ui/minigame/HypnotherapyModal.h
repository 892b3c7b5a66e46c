#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class IModal;
class IModalsController;
class MetaGamesSlot;
class ModuleView;

namespace minigame {

class MetaGameId;
class MetaGameInfo;
class MetaGamesInfo;

// The hypnotherapy room's screen, opened with the room's view: the game's title, description and picture,
// its progress ("<completed>/<levels>") and the button to the level list. Without the game's record it
// shows neither the progress nor the button.
class HypnotherapyModal final : public engine::Component, public engine::IInjectable {
public:
    const MetaGameId* gameId = nullptr;
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiText> description;
    engine::Handle<engine::UiImage> gameIcon;
    engine::Handle<engine::UiText> levelsProgress;
    engine::Color completeCountColor = engine::Color::White();
    engine::Handle<engine::UiButton> levelsButton;
    engine::Handle<engine::UiButton> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const MetaGameInfo* Info() const { return info; }
    // Hides this screen and opens the level list; nothing without the game's record.
    void OpenLevelsPanel();

protected:
    void Start() override;

private:
    MetaGamesInfo* metaGamesInfo = nullptr;
    IModal* modal = nullptr;
    IModalsController* modals = nullptr;
    engine::Handle<ModuleView> moduleView;
    MetaGamesSlot* slot = nullptr;
    MetaGameInfo* info = nullptr;
    engine::Subscription levelsClick;
    engine::Subscription closeClick;
};

}  // namespace minigame
}  // namespace bw
