#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "foundation/ReactiveValue.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleScreenWarnings.h"

namespace bw {

namespace engine {
class UiElement;
class UiText;
}  // namespace engine

class BonusesController;
class CameraController;
class IParamsContainer;
class LocationController;
class LocationsInfo;
class ModuleController;
class ModuleId;
class ModuleToggle;
class ModuleUI;
class RemotePremiumModulesInfo;
class SliderUI;
class TradeButton;
class TradeController;
class UiButtonPlus;
class UiTradeButton;

// The upgrade screen of a room, opened with the room's view: one toggle per part of the room (cheapest
// kinds first, VIP parts last), the selected part with its effects now and after its next grade, the room's
// totals of the location's params with the change the next grade would bring, the room's progress, the
// warnings of what holds the grade back and the button that pays for it. A tap on a part of the room asks
// the screen to preselect that part (`Highlight`) before its first frame.
class ModuleUpgradeModal final : public engine::Component, public engine::IInjectable {
public:
    struct Highlighted {
        const ModuleId* moduleId = nullptr;
        int32_t level = 0;
    };
    // The three keys the parts are listed by.
    struct SortKeys {
        double initialPrice = 0;
        double firstUpgradePrice = 0;
        double sceneOrder = 0;
    };

    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<engine::UiElement> moduleEffectsPlace;
    engine::Color moduleEffectsLabelColor = engine::Color::White();
    engine::Handle<SliderUI> submodulesUpgradeProgress;
    engine::Handle<engine::UiElement> hintLegendPlace;
    // A template whose root carries a ParamLegendUI.
    engine::TemplateRef legendParamTemplate;
    // A template whose root carries a ParamUI: one line of the totals and of the part's effects.
    engine::TemplateRef paramTemplate;
    engine::Handle<ModuleUI> submoduleUI;
    engine::Handle<engine::UiElement> submoduleEffectsPlace;
    // Holds one ModuleToggle, the first, from which the others are copied.
    engine::Handle<engine::UiElement> togglesPlace;
    engine::Handle<UiTradeButton> submoduleUpgradeButton;
    engine::Handle<engine::SceneObject> submoduleAreaEffectUI;
    engine::Handle<engine::SceneObject> maxLevelPanel;
    engine::Handle<engine::UiText> submoduleTitleLabel;
    std::string submoduleBuyFormat;
    std::string submoduleUpgradeFormat;
    engine::Handle<engine::UiElement> limitWarningsPlace;
    std::vector<ResourceLimitWarning> limitWarnings;
    std::vector<BonusLimitWarning> bonusLimitWarnings;
    std::vector<const ModuleId*> ignoreModules;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Remembers the part to preselect; only before the screen's first frame.
    void Highlight(const ModuleId* moduleId, int32_t level);
    const std::optional<Highlighted>& HighlightedSubmodule() const { return highlighted; }

    IReadOnlyReactive<ModuleView*>& SelectedSubmodule() { return selectedSubmodule; }
    TradeButton* SubmoduleUpgradeButton() const;
    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    std::vector<ModuleToggle*> SubmoduleToggles() const;
    ModuleView* RoomView() const { return moduleView.Get(); }

    // The parts of the room that get toggles, in display order: the ignored kinds and the premium kinds
    // the remote configuration has not enabled left out.
    static std::vector<ModuleView*> ListSubmodules(const ModuleView& room,
                                                   const std::vector<const ModuleId*>& ignore,
                                                   const RemotePremiumModulesInfo* premium);
    static SortKeys KeysOf(const ModuleView& view, const ModuleView& room);
    // The shown total and where the selected part's next grade takes it: 30 and 40 from -30 with -10.
    static std::pair<double, double> Total(double sum, double change);

    void Close();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildToggles(const std::vector<ModuleView*>& listed);
    void Select(ModuleView* view);
    void ListenLevels();
    void SubmoduleUpdate(bool animated);
    void ModuleUpdate();
    void ProgressUpdate(bool animated);
    void InteractableUpdate();
    void OnTraded(bool success);
    bool CanStartUpgrade() const;
    // Whether the next grade of `module` fits, `blocking` the params it does not fit.
    bool NextGradeFits(ModuleController& module, std::vector<const ParamId*>& blocking) const;
    // Logs each authored member the screen lacks; the screen still opens and closes.
    void ReportMissing(std::initializer_list<std::pair<const char*, bool>> members) const;
    ModuleController* SelectedModule() const;
    void ClearPlace(const engine::Handle<engine::UiElement>& place);
    engine::SceneObject* AddLine(const engine::Handle<engine::UiElement>& place,
                                 const engine::TemplateRef& source);

    engine::Container* container = nullptr;
    IParamsContainer* rootParams = nullptr;
    const LocationsInfo* locationsInfo = nullptr;
    engine::Handle<ModuleView> moduleView;
    engine::Handle<CameraController> cameraController;
    const RemotePremiumModulesInfo* remotePremiumModulesInfo = nullptr;
    LocationController* location = nullptr;
    BonusesController* bonuses = nullptr;
    TradeController* trade = nullptr;

    std::optional<Highlighted> highlighted;
    bool shown = false;
    ReactiveValue<ModuleView*> selectedSubmodule{nullptr};
    std::vector<engine::Handle<ModuleToggle>> submoduleToggles;
    std::optional<std::vector<engine::Handle<ModuleToggle>>> placeToggles;
    bool cameraTaken = false;
    std::vector<engine::Subscription> subscriptions;
    std::vector<engine::Subscription> toggleSubscriptions;
    std::vector<engine::Subscription> paramSubscriptions;
};

}  // namespace bw
