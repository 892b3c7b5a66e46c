/*
 * Keeps the overlays in step with the units view's added and will-remove events. ShowOverlay makes
 * a copy in its own child scope and files it under the view's address; HideOverlay moves that
 * entry to the hiding list, where handle and scope wait until the overlay has destroyed itself.
 * Inject must run before Start, which does nothing without the units view and the container.
 */
#include "ui/clinic/UnitOverlays.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/UnitOverlay.h"

namespace bw {

UnitOverlays::UnitOverlays() = default;
UnitOverlays::~UnitOverlays() = default;

void UnitOverlays::Fields(engine::FieldVisitor& v) {
    v("unitOverlayTemplate", unitOverlayTemplate);
}

void UnitOverlays::Inject(engine::Container& scope) {
    container = &scope;
    unitsView = scope.TryResolve<UnitsView>();
}

void UnitOverlays::Start() {
    if (!unitsView || !container) return;
    subscriptions.push_back(unitsView->OnUnitViewAdded.Subscribe(
        Listener<UnitView&>(ListenerKey::Of<&UnitOverlays::ShowOverlay>(this), Life(),
                            [this](UnitView& view) { ShowOverlay(view); })));
    subscriptions.push_back(unitsView->OnUnitViewWillRemove.Subscribe(
        Listener<UnitView&>(ListenerKey::Of<&UnitOverlays::HideOverlay>(this), Life(),
                            [this](UnitView& view) { HideOverlay(view); })));
    // Views added before the subscription raised their event unheard, so they are shown here.
    for (UnitView* view : unitsView->UnitViews()) {
        if (view) ShowOverlay(*view);
    }
}

void UnitOverlays::OnDestroy() {
    subscriptions.clear();
    unitOverlays.clear();
    hiding.clear();
}

UnitOverlay* UnitOverlays::Find(const UnitView& view) const {
    const auto found = unitOverlays.find(&view);
    return found == unitOverlays.end() ? nullptr : found->second.overlay.Get();
}

void UnitOverlays::ShowOverlay(UnitView& view) {
    ForgetGone();
    // A view that has an entry keeps it, so a repeated event makes no second copy.
    if (!unitOverlayTemplate || unitOverlays.contains(&view)) return;
    const std::string name = view.Unit() ? view.Unit()->Descriptor().ToString() : view.Object().Name();
    std::unique_ptr<engine::Container> scope = container->CreateChild(
        name, [&view](engine::ContainerBuilder& builder) { builder.RegisterInstance(view); });
    engine::SceneObject* copy = unitOverlayTemplate->Instantiate(GetWorld(), &Object());
    if (!copy) return;
    try {
        scope->InjectObject(*copy);
    } catch (...) {
        // The copy is kept even when injection throws; only a missing UnitOverlay removes it.
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    auto* overlay = copy->GetComponent<UnitOverlay>();
    if (!overlay) {
        engine::Log::Error("The unit overlay's template carries no UnitOverlay", Object().Name());
        GetWorld().Destroy(*copy);
        return;
    }
    unitOverlays.emplace(&view, Shown{engine::Handle<UnitOverlay>(overlay), std::move(scope)});
}

void UnitOverlays::HideOverlay(UnitView& view) {
    ForgetGone();
    const auto found = unitOverlays.find(&view);
    if (found == unitOverlays.end()) return;
    // Taken out of the map before shrinking, so Find and Count leave it out at once and the same
    // view could get a new overlay meanwhile.
    Shown shown = std::move(found->second);
    unitOverlays.erase(found);
    if (UnitOverlay* overlay = shown.overlay.Get()) {
        overlay->Hide();
        hiding.push_back(std::move(shown));
    }
}

// Called on each show and hide, so a finished overlay's scope is let go at the next such event,
// not the moment the overlay is gone.
void UnitOverlays::ForgetGone() {
    std::erase_if(hiding, [](const Shown& shown) { return shown.overlay.Get() == nullptr; });
}

}  // namespace bw
