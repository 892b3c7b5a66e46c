#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "ui/clinic/ModuleScreenWarnings.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class CameraController;
class ConstructableModule;
class IParam;
class IParamsContainer;
class ModuleController;
class ModuleView;
class ParamId;
class TradeButton;
class UiButtonPlus;
class UiTradeButton;

// The construction screen of a room not built yet, opened with the room's view. Before the build it lists
// what the room gives and what it costs or demands (with the construction time) and offers the build for
// soft money; while the room is built it shows the time left (shorter while builders work together), the
// builders, a progress bar and a finish-now price in crystals (one per started 12 s of the time left). It
// hides itself once the construction is done.
class ModuleConstructionModal final : public engine::Component, public engine::IInjectable {
public:
    // Below this many seconds left the construction counts as done.
    static constexpr float DoneSeconds = 0.5f;
    // Seconds of construction one crystal finishes.
    static constexpr float SecondsPerCrystal = 12.0f;

    std::vector<const ParamId*> ignoreParams;
    // A template whose root carries a ParamUI.
    engine::TemplateRef paramTemplate;
    engine::Handle<engine::UiElement> positivePlace;
    engine::Handle<engine::UiElement> negativePlace;
    engine::Handle<engine::SceneObject> negativeUI;
    engine::Handle<engine::SceneObject> progressUI;
    engine::Handle<engine::SceneObject> limitsUI;
    // A filled image: its fill is the progress.
    engine::Handle<engine::UiImage> progressBar;
    engine::Handle<engine::UiText> progressLabel;
    std::string progressFormat;
    engine::Handle<engine::UiText> progressBuildersLabel;
    std::vector<ResourceLimitWarning> limitWarnings;
    engine::Handle<engine::SceneObject> waitingBuilder;
    engine::Handle<engine::UiElement> sliderBackgoround;
    engine::Handle<engine::UiImage> sliderFill;
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiTradeButton> buildButton;
    engine::Handle<UiTradeButton> finishButton;
    engine::Color builderActiveColor = engine::Color::White();
    engine::Color builderNotActiveColor = engine::Color::White();
    std::string builderNotActiveSprite;
    std::string builderActiveSprite;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    TradeButton* BuildButton() const;
    TradeButton* FinishButton() const;
    // The crystals the finish button asks now.
    int32_t ForceBuildPrice() const { return forceBuildPrice; }
    ModuleView* RoomView() const { return moduleView.Get(); }

    // "1:00:00:00" from one day on, else "23:59:59".
    static std::string FormatRemaining(double seconds);
    static int32_t FinishPrice(float remainingSeconds);

    void Close();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListEffects(ModuleController& room);
    void InteractableUpdate();
    void ListenParam(IParam* param);
    void DurationUpdate(float remaining);
    bool BuildersWork() const;
    void ApplyBuilders();
    engine::SceneObject* AddLine(const engine::Handle<engine::UiElement>& place);

    engine::Container* container = nullptr;
    IParamsContainer* rootParams = nullptr;
    engine::Handle<ModuleView> moduleView;
    engine::Handle<CameraController> cameraController;
    engine::Handle<ConstructableModule> constructableModule;
    std::vector<const void*> listened;
    std::vector<engine::Subscription> paramSubscriptions;
    std::vector<engine::Subscription> subscriptions;
    int32_t forceBuildPrice = 0;
    bool cameraTaken = false;
    bool hiding = false;
};

}  // namespace bw
