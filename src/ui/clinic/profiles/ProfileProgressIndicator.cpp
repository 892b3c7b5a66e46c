/*
 * Draws one profile's research state and redraws it when the research reports an update. Start
 * relies on the pointers that Inject resolves: it paints the dimmed state, lets UpdateProgress
 * correct it, then connects the research event and the button. Pieces that are absent are skipped,
 * so without a research the icon keeps its dimming and the button opens nothing.
 */
#include "ui/clinic/profiles/ProfileProgressIndicator.h"

#include "data/profiles/ProfileInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiImage.h"
#include "logic/profiles/ProfileResearch.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"

namespace bw {

ProfileProgressIndicator::ProfileProgressIndicator() = default;
ProfileProgressIndicator::~ProfileProgressIndicator() = default;

void ProfileProgressIndicator::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("progressFill", progressFill);
    v("completeMark", completeMark);
    v("iconEffect", iconEffect);
    v("openButton", openButton);
}

void ProfileProgressIndicator::Inject(engine::Container& container) {
    profile = container.TryResolve<ProfileInfo>();
    research = container.TryResolve<IProfileResearch>();
    modals = container.TryResolve<IModalsController>();
}

void ProfileProgressIndicator::Start() {
    if (engine::UiImage* image = icon.Get(); image && profile) image->SetSprite(profile->Icon());
    // Dimming comes before UpdateProgress, which returns early for an unbuilt module and can only
    // lift the dimming, not apply it.
    SetGrayFactor(1);
    UpdateProgress();
    // The placeholder research of a profile without one has no update event.
    if (research && !dynamic_cast<ProfileResearchUnavailable*>(research)) {
        update = research->OnUpdate().Subscribe(
            Listener<>(ListenerKey::Of<&ProfileProgressIndicator::UpdateProgress>(this), Life(),
                       [this] { UpdateProgress(); }));
    }
    if (UiButtonPlus* button = openButton.Get(); button && button->Get())
        open = button->Get()->OnClick.Connect([this] { OpenProfileModal(); });
}

// Both callbacks capture this, so their subscriptions are let go with the component.
void ProfileProgressIndicator::OnDestroy() {
    update = {};
    open = {};
}

void ProfileProgressIndicator::UpdateProgress() {
    if (!research || !research->IsBuiltModule()) return;
    engine::UiImage* fill = progressFill.Get();
    if (engine::Image* image = fill ? fill->Get() : nullptr)
        image->fillAmount = static_cast<float>(research->Progress());
    SetGrayFactor(0);
    // Completion swaps the fill for the mark, and nothing here swaps them back.
    if (!research->IsProgressComplete()) return;
    ProfileWidgets::Show(completeMark, true);
    if (fill) fill->SetEnabled(false);
}

// grayFactor starts at -1, so the first call gets past the equality check and reaches the effect.
// Later calls with an unchanged value, such as the 0 of each progress update, stop here.
void ProfileProgressIndicator::SetGrayFactor(float factor) {
    if (grayFactor == factor) return;
    grayFactor = factor;
    ProfileWidgets::Dim(iconEffect.Get(), factor);
}

void ProfileProgressIndicator::OpenProfileModal() {
    if (!modals || !profile || !research) return;
    if (ProfilesModal* list = modals->Show<ProfilesModal>()) list->ShowProfileModal(*profile, *research);
}

}  // namespace bw
