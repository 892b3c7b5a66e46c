/*
 * Owns the offered location and asks to go there when the travel button is clicked, and marks the
 * layout dirty once after the first frame. Start wires both buttons and launches the layout task;
 * OnDestroy cancels that task through life before it drops the subscriptions.
 */
#include "ui/clinic/locations/OpenNewLocationModal.h"

#include "data/locations/LocationInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationsController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void OpenNewLocationModal::Fields(engine::FieldVisitor& v) {
    v("travelButton", travelButton);
    v("closeButton", closeButton);
    v("rect", rect);
}

void OpenNewLocationModal::Inject(engine::Container& container) {
    locationInfo = container.TryResolve<LocationInfo>();
    locations = container.TryResolve<LocationsController>();
}

void OpenNewLocationModal::Start() {
    if (UiButtonPlus* button = travelButton.Get(); button && button->Get())
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { Travel(); }));
    subscriptions.push_back(HideOnClick(*this, closeButton));
    // The source is linked before its token is taken, so the task ends with the component's life
    // or with the Cancel in OnDestroy, whichever comes first.
    life = engine::CancellationSource::LinkedTo(Life());
    RebuildAtEndOfFrame(life.Token()).Forget();
}

void OpenNewLocationModal::OnDestroy() {
    life.Cancel();
    subscriptions.clear();
}

// Own comes first so that the move is asked for a location already owned; ownership is not undone
// when the move does not happen.
void OpenNewLocationModal::Travel() {
    if (!locations || !locationInfo || !locationInfo->Id()) return;
    locations->Own(locationInfo->Id());
    locations->TrySetLocation(locationInfo->Id());
}

engine::Task<> OpenNewLocationModal::RebuildAtEndOfFrame(engine::CancellationToken token) {
    const bool reached = co_await engine::EndOfFrame(token).NoThrow();
    // A wait that was cancelled ends here, before any member of the screen is touched.
    if (!reached) co_return;
    engine::UiElement* element = rect.Get();
    engine::UiNode* node = element ? &element->Node() : ElementNode(*this);
    if (node) node->SetLayoutDirty();
}

}  // namespace bw
