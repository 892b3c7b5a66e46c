/*
 * Shows what a researched talent gives, then plays the matching module's level effect before the
 * player may continue. Start fills the texts, hides the HUD and either shows the button at once or
 * focuses the camera and starts EffectAsync, whose end brings the button back. OnDestroy undoes
 * this, using the flag and lifetimes that Start recorded. The info copied in Inject feeds every
 * step, and its level plus one is used throughout as the level being shown.
 */
#include "ui/clinic/events/NewTalentModal.h"

#include <string_view>

#include "data/economy/Bonus.h"
#include "data/research/ResearchId.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiImage.h"
#include "framework/extensions/StringExtensions.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "scene/ScaleTween.h"
#include "ui/clinic/events/PopupCamera.h"
#include "ui/clinic/events/ResearchedTalentsUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void NewTalentModal::Fields(engine::FieldVisitor& v) {
    v("talentLabel", talentLabel);
    v("talentNameDescription", talentNameDescription);
    v("talentDescription", talentDescription);
    v("icon", icon);
    v("button", button);
}

void NewTalentModal::Inject(engine::Container& container) {
    cameraController = container.TryResolve<CameraController>();
    if (cameraController) cameraLife = cameraController->Life();
    modals = container.TryResolve<IModalsController>();
    if (const auto* argument = container.TryResolve<ResearchTalentInfo>()) info = *argument;
}

void NewTalentModal::Start() {
    auto* widget = button.Get() ? button.Get()->GetComponent<UiButtonPlus>() : nullptr;
    // This exit comes before the HUD is hidden or the camera moved, so OnDestroy has neither to
    // restore.
    if (!widget || !widget->Get()) {
        // Nothing would close the pop-up: it goes at once.
        engine::Log::Error("NewTalentModal has no button with a ButtonPlus", Object().Name());
        if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        return;
    }
    click = widget->Get()->OnClick.Connect([this] {
        if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
    });
    ShowDescription();
    hudObject = PopupCamera::HideHud(modals, Object());
    if (hudObject) hudLife = hudObject->Life();
    ModuleView* view = info ? info->GetModuleView() : nullptr;
    // The view is tested first because CanPlayEffect reads both info and the view without a check
    // of its own.
    if (!view || !CanPlayEffect()) {
        ShowButton();
        return;
    }
    PopupCamera::Focus(Camera(), view->Object());
    focused = true;
    // Hidden until the effect ends; every path through EffectAsync that is not cancelled has to
    // lead to ShowButton, or the player could not continue.
    if (engine::SceneObject* shown = button.Get()) shown->SetActive(false);
    EffectAsync(effect.Token()).Forget();
}

void NewTalentModal::OnDestroy() {
    // Cancelled first, so that the waiting coroutine ends without touching the pop-up.
    effect.Cancel();
    click.Reset();
    if (hudObject && hudLife.IsAlive()) hudObject->SetActive(true);
    hudObject = nullptr;
    ModuleView* view = info ? info->GetModuleView() : nullptr;
    // A camera that was never focused is left alone. When the view is gone, the camera is still
    // given back, just without a position to return to.
    if (focused) PopupCamera::Settle(Camera(), view ? &view->Object() : nullptr);
}

void NewTalentModal::ShowDescription() {
    const TalentResearchInfo* talent = info ? info->Talent() : nullptr;
    if (!talent) return;
    if (engine::UiImage* image = icon.Get(); image && !talent->Icon().empty())
        image->SetSprite(talent->Icon());
    if (talent->Id()) {
        if (UiLocalizeText* label = talentLabel.Get(); label && label->Get())
            label->Get()->SetID(talent->Id()->ToLocalizationId());
        if (UiLocalizeText* label = talentNameDescription.Get(); label && label->Get())
            label->Get()->SetID(talent->Id()->ToLocalizationDescriptionId());
    }
    // The grade is the one after the stored level: with Level() at 2, grade 3 is read, and
    // EffectAsync later plays effect 3.
    const TalentGrade& grade = talent->GetGrade(info->Level() + 1);
    const Bonus* bonus = grade.afterEffects.empty() ? nullptr : grade.afterEffects.front();
    if (UiLocalizeText* label = talentDescription.Get(); label && label->Get() && bonus) {
        label->Get()->SetArguments(
            {StringExtensions::ToOnlyDigits(bonus->Format(std::string_view("{0}"), std::string_view()))});
    }
}

bool NewTalentModal::CanPlayEffect() const {
    ModuleView* view = info->GetModuleView();
    const int level = info->Level() + 1;
    // Levels count from 1 and the views from 0: with three views, levels 1 to 3 pass and read
    // indices 0 to 2. Testing for less than 1 first keeps a negative level out of the unsigned
    // cast.
    if (level < 1 || static_cast<size_t>(level) > view->Views().size()) return false;
    engine::SceneObject* child = view->Views()[level - 1].Get();
    return child && child->GetComponent<ScaleTween>();
}

engine::Task<> NewTalentModal::EffectAsync(engine::CancellationToken token) {
    const bool waited = co_await engine::Delay(1, engine::TimeKind::Realtime, token).NoThrow();
    // Cancelled when the pop-up goes: nothing of it may be read then.
    if (!waited) co_return;
    ModuleView* view = info->GetModuleView();
    // The view is fetched again because it may have gone during the wait; the button then appears
    // without an effect.
    if (!view) {
        ShowButton();
        co_return;
    }
    // The tween keeps its listener after the screen has gone.
    view->ShowEffect(info->Level() + 1, [this, life = Life()] {
        if (life.IsAlive()) ShowButton();
    });
}

void NewTalentModal::ShowButton() {
    if (engine::SceneObject* shown = button.Get()) shown->SetActive(true);
}

}  // namespace bw
