#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Sequence;
class UiCanvasGroup;
class UiImage;
}  // namespace engine

class CameraController;
class IModalsController;
class LocationView;
class ModuleView;
class ResearchableModule;
class ResearchesController;
class ResearchesInfo;
class UiButtonPlus;
class UiLocalizeText;
class WorldAnchor;

// Shown over a room that a research still locks when the player taps it: the room's name and the
// research's picture for 5 s, the camera on the room; its button leads to the research bureau (the areas
// screen once it is built, else the camera shows where to build it). Taps while it shows are ignored.
class InteractLockedResearchOverlay final : public engine::Component, public engine::IInjectable {
public:
    static constexpr double FadeIn = 0.381966;
    static constexpr double Stay = 5;
    static constexpr double FadeOut = 0.05;

    engine::Handle<WorldAnchor> worldAnchor;
    engine::Handle<UiLocalizeText> label;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiCanvasGroup> group;
    // The overlay's button, which runs OverlayClick.
    engine::Handle<UiButtonPlus> button;

    void Show();
    void OverlayClick();
    void Hide();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Target(ModuleView& view);

    ModuleView* moduleView = nullptr;
    ResearchableModule* researchableModule = nullptr;
    CameraController* cameraController = nullptr;
    LocationView* locationView = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    IModalsController* modals = nullptr;
    std::shared_ptr<engine::Sequence> showSequence;
    engine::Subscription clicked;
};

}  // namespace bw
