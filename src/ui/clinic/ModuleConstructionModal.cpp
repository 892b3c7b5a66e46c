/*
 * Drives the construction screen through two states: costs with a build button, and progress with
 * a finish button. Start lists the effects, wires both trades and picks the first state from the
 * remaining build time; later changes of that time arrive in DurationUpdate, which keeps the
 * progress state up to date and closes the screen when the build is done. InteractableUpdate
 * separately decides whether the build fits and which limit warnings show, and is rerun by the
 * parameters gathered through ListenParam. Both trade guards hold this object, so OnDestroy has to
 * clear them.
 */
#include "ui/clinic/ModuleConstructionModal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/params/IParamsContainer.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "scene/modules/ConstructableModule.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/params/ParamUI.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void ModuleConstructionModal::Fields(engine::FieldVisitor& v) {
    v("ignoreParams", ignoreParams);
    v("paramTemplate", paramTemplate);
    v("positivePlace", positivePlace);
    v("negativePlace", negativePlace);
    v("negativeUI", negativeUI);
    v("progressUI", progressUI);
    v("limitsUI", limitsUI);
    v("progressBar", progressBar);
    v("progressLabel", progressLabel);
    v("progressFormat", progressFormat);
    v("progressBuildersLabel", progressBuildersLabel);
    v("limitWarnings", limitWarnings);
    v("waitingBuilder", waitingBuilder);
    v("sliderBackgoround", sliderBackgoround);
    v("sliderFill", sliderFill);
    v("closeButton", closeButton);
    v("buildButton", buildButton);
    v("finishButton", finishButton);
    v("builderActiveColor", builderActiveColor);
    v("builderNotActiveColor", builderNotActiveColor);
    v("builderNotActiveSprite", builderNotActiveSprite);
    v("builderActiveSprite", builderActiveSprite);
}

void ModuleConstructionModal::Inject(engine::Container& scope) {
    // Kept because AddLine needs it later to inject the lines it creates.
    container = &scope;
    rootParams = scope.TryResolve<IParamsContainer>();
    moduleView = scope.TryResolve<ModuleView>();
    cameraController = scope.TryResolve<CameraController>();
}

// Null when either the holder or the control inside it is missing, so callers test the result
// before use.
TradeButton* ModuleConstructionModal::BuildButton() const {
    const UiTradeButton* holder = buildButton.Get();
    return holder ? holder->Get() : nullptr;
}

TradeButton* ModuleConstructionModal::FinishButton() const {
    const UiTradeButton* holder = finishButton.Get();
    return holder ? holder->Get() : nullptr;
}

// Fractions are cut off and negative times count as 0. The day part appears only when needed:
// 93784 s gives "1:02:03:04", while 3725.9 s gives "01:02:05".
std::string ModuleConstructionModal::FormatRemaining(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    const long long days = whole / 86400;
    const int hours = static_cast<int>(whole / 3600 % 24);
    const int minutes = static_cast<int>(whole / 60 % 60);
    const int rest = static_cast<int>(whole % 60);
    char text[48];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lld:%02d:%02d:%02d", days, hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
    }
    return text;
}

// The division is truncated and one is added, so the price is at least 1 for any time from 0 up.
// An exact multiple already counts as the next step: twice SecondsPerCrystal costs 3.
int32_t ModuleConstructionModal::FinishPrice(float remainingSeconds) {
    return static_cast<int32_t>(remainingSeconds / SecondsPerCrystal) + 1;
}

void ModuleConstructionModal::Start() {
    // Connected before the room is checked, so a screen opened without a room can still be closed.
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get())
        subscriptions.push_back(close->Get()->OnClick.Connect([this] { Close(); }));
    ModuleView* view = moduleView.Get();
    ModuleController* room = view ? view->Module() : nullptr;
    if (!room) {
        engine::Log::Error("ModuleConstructionModal: opened without a room's module view", Object().Name());
        return;
    }
    // Missing parts are only reported and the screen carries on, because each later use tests its
    // part for null.
    for (const auto& [member, present] : {std::pair{"paramTemplate", static_cast<bool>(paramTemplate)},
                                          {"positivePlace", positivePlace.Get() != nullptr},
                                          {"negativePlace", negativePlace.Get() != nullptr},
                                          {"buildButton", buildButton.Get() != nullptr},
                                          {"finishButton", finishButton.Get() != nullptr}})
        if (!present)
            engine::Log::Error(std::string("ModuleConstructionModal: the screen has no ") + member,
                               Object().Name());
    // Has to be found before DurationUpdate can run: the builder count and the rate of the shown
    // time come from it.
    constructableModule = view->Object().GetComponent<ConstructableModule>();
    ListEffects(*room);
    InteractableUpdate();
    if (TradeButton* build = BuildButton()) {
        ParamEffect price;
        // The screen's price is the size of the grade's soft-money effect, whatever its sign.
        // Without such an effect the button keeps the money it has.
        if (room->NextGrade().TryGetGrading(ParamIds::MoneySoft(), price))
            build->SetMoney(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), std::abs(price.Value())));
        // Nothing is charged for a build that would not start.
        build->SetTradeGuard([this] {
            // The module is fetched again through the handle on each call, since the view may be
            // gone by the time a trade is tried.
            ModuleController* module = moduleView.Get() ? moduleView->Module() : nullptr;
            std::vector<const ParamId*> blocking;
            return module && module->LevelValue() < 1 && !module->IsUpgrading() &&
                   module->CanApplyNextGrade(blocking);
        });
        // The upgrade starts only after a successful trade; a failed one changes nothing.
        subscriptions.push_back(build->OnTraded().Subscribe([this](const IMoney*, bool success) {
            ModuleController* module = moduleView.Get() ? moduleView->Module() : nullptr;
            if (!success || !module) return;
            module->Upgrade();
            if (engine::SceneObject* waiting = waitingBuilder.Get()) waiting->SetActive(!BuildersWork());
        }));
    }
    if (TradeButton* finish = FinishButton()) {
        // Finishing is allowed only while an upgrade runs, so crystals are not taken for a build
        // that has already ended.
        finish->SetTradeGuard([this] {
            const ModuleController* module = moduleView.Get() ? moduleView->Module() : nullptr;
            return module && module->IsUpgrading();
        });
        subscriptions.push_back(finish->OnTraded().Subscribe([this](const IMoney*, bool success) {
            ModuleController* module = moduleView.Get() ? moduleView->Module() : nullptr;
            if (success && module) module->FinishUpgrade();
        }));
    }
    if (CameraController* camera = cameraController.Get()) {
        camera->SetTarget(view->Object(), glm::vec2(0.5f, 0.75f), 1.0f);
        // Remembered so that OnDestroy releases the camera only if this screen took it.
        cameraTaken = true;
    }
    subscriptions.push_back(room->UpgradeDurationRemain().OnChanged().Subscribe(
        [this](const float& remain) { DurationUpdate(remain); }));
    const float remaining = room->UpgradeDurationRemain().Value();
    // DurationUpdate reads a very small remainder as a finished build and closes the screen, so a
    // room with nothing under way is set up here instead of being passed to it.
    if (remaining > 0) {
        DurationUpdate(remaining);
    } else {
        if (engine::SceneObject* costs = negativeUI.Get()) costs->SetActive(true);
        if (UiTradeButton* build = buildButton.Get()) build->Object().SetActive(true);
        if (engine::SceneObject* progress = progressUI.Get()) progress->SetActive(false);
        if (UiTradeButton* finish = finishButton.Get()) finish->Object().SetActive(false);
        if (engine::SceneObject* waiting = waitingBuilder.Get()) waiting->SetActive(false);
    }
}

engine::SceneObject* ModuleConstructionModal::AddLine(const engine::Handle<engine::UiElement>& place) {
    engine::UiElement* element = place.Get();
    if (!element || !paramTemplate) return nullptr;
    engine::SceneObject* copy = paramTemplate->Instantiate(GetWorld(), &element->Object());
    // Injected before the line is returned, so its components have their services by the time
    // ListEffects calls Show on them.
    if (copy && container) container->InjectObject(*copy);
    return copy;
}

// Fills the two lists of the screen. Gains come from the after-effects of every grade of the room
// and its submodules, each parameter once, in order of first appearance. Costs are the next
// grade's before-effects plus those accumulated effects of the room that are not already listed as
// gains.
void ModuleConstructionModal::ListEffects(ModuleController& room) {
    std::vector<const ParamId*> positive;
    const ParamsInfo* known = rootParams ? &rootParams->Info() : nullptr;
    std::vector<ModuleController*> modules{&room};
    modules.insert(modules.end(), room.Submodules().begin(), room.Submodules().end());
    for (const ModuleController* module : modules) {
        for (const ModuleInfo::Grade& grade : module->Info().Grades()) {
            for (const ParamEffect& effect : grade.AfterEffects()) {
                const ParamInfo* info = nullptr;
                if (!known || !known->TryGet(effect.ParamId(), info)) continue;
                // The sign is judged against the parameter's charge: -5 on a Negative one is a
                // gain and +5 is not, while for other charges 0 and above count as gains.
                const bool good =
                    info->Charge() == ParamCharge::Negative ? effect.Value() < 0 : effect.Value() >= 0;
                if (good && std::find(positive.begin(), positive.end(), effect.ParamId()) == positive.end())
                    positive.push_back(effect.ParamId());
            }
        }
    }
    for (const ParamId* id : positive) {
        engine::SceneObject* line = AddLine(positivePlace);
        if (ParamUI* ui = line ? line->GetComponent<ParamUI>() : nullptr) ui->Show(id);
    }
    // This is a copy, so appending to it below does not touch the grade's own effects.
    std::vector<ParamEffect> costs = room.NextGrade().BeforeEffects();
    for (const ParamEffect& effect : room.GetEffectsSinceGradingAccumulated(1))
        if (std::find(positive.begin(), positive.end(), effect.ParamId()) == positive.end())
            costs.push_back(effect);
    for (const ParamEffect& effect : costs) {
        if (std::find(ignoreParams.begin(), ignoreParams.end(), effect.ParamId()) != ignoreParams.end())
            continue;
        // Costs are shown as plain amounts without a sign. For the upgrade duration the room's own
        // parameter value replaces the effect's number when there is one.
        double value = std::abs(effect.Value());
        IParam* duration = nullptr;
        if (effect.ParamId() == ParamIds::UpgradeDuration() && room.TryGetUpgradeDuration(duration))
            value = duration->Value();
        engine::SceneObject* line = AddLine(negativePlace);
        if (ParamUI* ui = line ? line->GetComponent<ParamUI>() : nullptr) ui->Show(effect.ParamId(), value);
        IParam* param = nullptr;
        const ParamId* capacityId = nullptr;
        IParam* capacity = nullptr;
        // A parameter with a linked capacity is watched together with that capacity, because a
        // change in either can alter whether the build fits.
        if (rootParams && rootParams->TryGetParam(effect.ParamId(), param) && param->Info() &&
            param->Info()->TryGet(LinkedParamPurpose::Capacity, capacityId) &&
            rootParams->TryGetParam(capacityId, capacity)) {
            ListenParam(param);
            ListenParam(capacity);
        }
    }
}

// Each parameter is subscribed once. InteractableUpdate calls this on every run and is itself the
// handler, so without the check each change would add more subscriptions and more runs.
void ModuleConstructionModal::ListenParam(IParam* param) {
    if (!param || std::find(listened.begin(), listened.end(), param) != listened.end()) return;
    listened.push_back(param);
    paramSubscriptions.push_back(
        param->OnChanged().Subscribe([this](const double&) { InteractableUpdate(); }));
}

// Asks the room whether the next grade fits and gets the blocking parameters back. They decide the
// button, the warnings and what else to watch.
void ModuleConstructionModal::InteractableUpdate() {
    ModuleController* room = moduleView.Get() ? moduleView->Module() : nullptr;
    if (!room) return;
    std::vector<const ParamId*> blocking;
    const bool fits = room->CanApplyNextGrade(blocking);
    if (TradeButton* build = BuildButton()) build->SetIsInteractable(fits);
    // All warnings go off first and the blocking ones come on below, so those whose limit has
    // cleared disappear and several can show together.
    for (const ResourceLimitWarning& warning : limitWarnings)
        if (engine::SceneObject* ui = warning.warningUI.Get()) ui->SetActive(false);
    for (const ParamId* id : blocking) {
        const auto found =
            std::find_if(limitWarnings.begin(), limitWarnings.end(),
                         [id](const ResourceLimitWarning& warning) { return warning.paramId == id; });
        if (found != limitWarnings.end())
            if (engine::SceneObject* ui = found->warningUI.Get()) ui->SetActive(true);
        // The warning clears once the player frees room or earns money.
        for (const auto& [param, holder] : room->FindEffectedParams(id)) ListenParam(param);
    }
}

// A room without the construction component counts as having no builders. A true result therefore
// also guarantees that constructableModule is not null.
bool ModuleConstructionModal::BuildersWork() const {
    const ConstructableModule* construction = constructableModule.Get();
    return construction && construction->ConstructorsCount() > 0;
}

void ModuleConstructionModal::ApplyBuilders() {
    const bool working = BuildersWork();
    if (engine::SceneObject* waiting = waitingBuilder.Get()) waiting->SetActive(!working);
    // The element may exist without its node, so the node is checked before its graphic is looked
    // up.
    if (engine::UiElement* background = sliderBackgoround.Get(); background && background->HasNode()) {
        if (auto* graphic = background->Node().GetComponent<engine::Graphic>())
            graphic->color = working ? builderActiveColor : builderNotActiveColor;
    }
    if (engine::UiImage* fill = sliderFill.Get()) {
        const std::string& sprite = working ? builderActiveSprite : builderNotActiveSprite;
        // An empty sprite name leaves the current picture in place.
        if (!sprite.empty()) fill->SetSprite(sprite);
    }
}

// Runs for each change of the remaining time. It switches the screen to its progress state every
// time, so a build started here and one already running when the screen opened are handled alike.
void ModuleConstructionModal::DurationUpdate(float remaining) {
    // Once closing has begun, further time changes are ignored and Close is not called a second
    // time from here.
    if (hiding) return;
    if (remaining < DoneSeconds) {
        hiding = true;
        Close();
        return;
    }
    if (engine::SceneObject* costs = negativeUI.Get()) costs->SetActive(false);
    if (engine::SceneObject* limits = limitsUI.Get()) limits->SetActive(false);
    if (UiTradeButton* build = buildButton.Get()) build->Object().SetActive(false);
    if (engine::SceneObject* progress = progressUI.Get()) progress->SetActive(true);
    if (UiTradeButton* finish = finishButton.Get()) finish->Object().SetActive(true);
    const ConstructableModule* construction = constructableModule.Get();
    // The pointer needs no test of its own, as BuildersWork is true only when it is set. Only the
    // label uses the rate: 600 s at a rate of 0.5 reads "00:05:00", while the bar and the price
    // use the unscaled time.
    const double shown = BuildersWork() ? remaining * construction->DurationRate() : remaining;
    ClinicTexts::Localize(progressLabel.Get(), progressFormat, {engine::FormatArg(FormatRemaining(shown))});
    ModuleController* room = moduleView.Get() ? moduleView->Module() : nullptr;
    IParam* duration = nullptr;
    // Without a positive total duration the bar stays full, which also avoids dividing by zero.
    // With 25 s left of 100 the fill is 0.75.
    double fill = 1;
    if (room && room->TryGetUpgradeDuration(duration) && duration->Value() > 0)
        fill = 1 - remaining / duration->Value();
    if (engine::UiImage* bar = progressBar.Get()) {
        if (engine::Image* image = bar->Get()) {
            image->fillMethod = engine::Image::FillMethod::Horizontal;
            // If more time remains than the total, the fill would be negative: 120 of 100 gives
            // -0.2, which is drawn as 0.
            image->fillAmount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
        }
    }
    ClinicTexts::Write(progressBuildersLabel.Get(),
                       std::to_string(construction ? construction->ConstructorsCount() : 0));
    // Worked out anew on every update, so the price on the finish button falls as the time runs
    // down.
    forceBuildPrice = FinishPrice(remaining);
    if (TradeButton* finish = FinishButton()) finish->SetMoney(std::make_unique<MoneyHard>(forceBuildPrice));
    ApplyBuilders();
}

// Hiding goes through the IModal on the same object; if there is none, nothing happens.
void ModuleConstructionModal::Close() {
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

void ModuleConstructionModal::OnDestroy() {
    // The handlers go first, so no change can call back into this object while the rest is taken
    // down.
    subscriptions.clear();
    paramSubscriptions.clear();
    listened.clear();
    // The guards capture this object and the buttons hold them, so they are replaced with empty
    // ones here.
    if (TradeButton* build = BuildButton()) build->SetTradeGuard({});
    if (TradeButton* finish = FinishButton()) finish->SetTradeGuard({});
    if (CameraController* camera = cameraController.Get(); camera && cameraTaken) camera->SetFree(true);
}

}  // namespace bw
