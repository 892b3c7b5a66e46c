/*
 * Start fills the overlay from the locked room and its research, then calls Show, which points the
 * camera and plays one fade-in, wait and fade-out sequence ending in Hide. A click runs
 * OverlayClick, which also ends in Hide, so both ways out leave the group invisible and
 * untouchable. The group's alpha doubles as the "is showing" state, and showSequence holds the
 * running animation so that it can be stopped early.
 */
#include "ui/clinic/InteractLockedResearchOverlay.h"

#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/ResearchableModule.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void InteractLockedResearchOverlay::Fields(engine::FieldVisitor& v) {
    v("worldAnchor", worldAnchor);
    v("label", label);
    v("icon", icon);
    v("group", group);
    v("button", button);
}

void InteractLockedResearchOverlay::Inject(engine::Container& container) {
    moduleView = container.TryResolve<ModuleView>();
    researchableModule = container.TryResolve<ResearchableModule>();
    cameraController = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
    modals = container.TryResolve<IModalsController>();
}

void InteractLockedResearchOverlay::Start() {
    // Without the room or its research part nothing is filled in, no click is connected and the
    // overlay does not show itself.
    if (!moduleView || !researchableModule) return;
    if (WorldAnchor* anchor = worldAnchor.Get()) {
        anchor->SetAnchor(&moduleView->Object());
        anchor->SetAnchorOffset(researchableModule->LockOverlayOffset());
    }
    if (UiLocalizeText* widget = label.Get(); widget && widget->Get() && moduleView->Module())
        widget->Get()->SetID(moduleView->Module()->Info().LocalizationNameId());
    // An empty preview name leaves the icon with the picture it already has.
    if (engine::UiImage* image = icon.Get(); image && researchableModule->TargetResearch() &&
                                             !researchableModule->TargetResearch()->Preview().empty())
        image->SetSprite(researchableModule->TargetResearch()->Preview());
    if (UiButtonPlus* widget = button.Get(); widget && widget->Get())
        clicked = widget->Get()->OnClick.Connect([this] { OverlayClick(); });
    Show();
}

void InteractLockedResearchOverlay::OnDestroy() {
    clicked = {};
    // The sequence ends in a callback that uses this object, so it must not outlive it.
    if (showSequence && showSequence->IsActive()) showSequence->Kill();
    showSequence.reset();
}

void InteractLockedResearchOverlay::Target(ModuleView& view) {
    if (!cameraController) return;
    // The callback captures the camera pointer alone, not this overlay, so it does not depend on
    // the overlay still existing when it runs.
    CameraController* camera = cameraController;
    cameraController->SetTarget(view.Object(), std::nullopt, 1.0f, [camera] { camera->SetFree(false); });
}

void InteractLockedResearchOverlay::Show() {
    engine::UiCanvasGroup* widget = group.Get();
    engine::CanvasGroup* canvas = widget ? widget->Get() : nullptr;
    // Any alpha above 0 counts as showing, even during a fade. The group therefore has to start at
    // 0, or the first Show does nothing.
    if (!canvas || canvas->alpha > 0) return;
    // Input is switched on before the fade begins, so the button can be pressed while the overlay
    // is still appearing.
    canvas->interactable = true;
    canvas->blocksRaycasts = true;
    if (moduleView) Target(*moduleView);
    engine::TweenManager* tweens = WidgetTweens(*this);
    // With no tween manager the overlay appears at once and has no timer: it stays until Hide is
    // called, for example by a click.
    if (!tweens) {
        canvas->alpha = 1;
        return;
    }
    auto sequence = std::make_shared<engine::Sequence>();
    auto in = engine::UiTweens::GroupAlpha(*tweens, *canvas, 1, FadeIn);
    in->SetEase(engine::Ease::InOutSine);
    auto out = engine::UiTweens::GroupAlpha(*tweens, *canvas, 0, FadeOut);
    out->SetEase(engine::Ease::InOutSine);
    // The whole run lasts 0.381966 + 5 + 0.05, about 5.43 s, and then Hide switches the input off
    // as well.
    sequence->Append(in).AppendInterval(Stay).Append(out).AppendCallback([this] { Hide(); });
    sequence->SetLink(canvas->Node().Life());
    tweens->Play(sequence);
    showSequence = sequence;
}

void InteractLockedResearchOverlay::OverlayClick() {
    const std::vector<ModuleView*>* bureaus = nullptr;
    // Only the first module view under the research's module id is considered. If there is none,
    // the click merely hides the overlay.
    if (locationView && researchesInfo && locationView->TryGet(researchesInfo->ModuleId(), bureaus) &&
        bureaus && !bureaus->empty() && bureaus->front()) {
        ModuleView& bureau = *bureaus->front();
        if (bureau.IsOwned()) {
            if (modals) modals->Show<ResearchAreasModal>();
        } else {
            Target(bureau);
        }
    }
    Hide();
}

void InteractLockedResearchOverlay::Hide() {
    // The sequence is stopped before alpha is written; a running fade would otherwise overwrite
    // the 0 below and make the next Show think the overlay is still up.
    if (showSequence && showSequence->IsActive()) showSequence->Kill();
    showSequence.reset();
    engine::UiCanvasGroup* widget = group.Get();
    if (engine::CanvasGroup* canvas = widget ? widget->Get() : nullptr) {
        canvas->interactable = false;
        canvas->blocksRaycasts = false;
        canvas->alpha = 0;
    }
}

}  // namespace bw
