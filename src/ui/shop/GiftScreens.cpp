/*
 * Turns changes of one shared gift state into screens. GiftOverlay copies the sign's template
 * under its own object, injects the copy and points it at a tagged scene object. A tap caught by
 * GiftUIOpener only calls Request on the controller; the screen opens when GiftUI hears the state
 * become Requested, so the tap and the screen never call each other. Controllers are resolved in
 * Inject and used from Start on, so injection has to come first.
 */
#include "ui/shop/GiftScreens.h"

#include <functional>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "logic/economy/GiftController.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/GiftModal.h"

namespace bw {

namespace {

// Searches depth first and tests an object before its children, so with the tag on both a parent
// and its child the parent wins.
engine::SceneObject* FindTagged(engine::SceneObject& object, const std::string& tag) {
    if (object.Tag() == tag) return &object;
    for (engine::SceneObject* child : object.Children()) {
        if (engine::SceneObject* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

engine::Button* ButtonOf(engine::SceneObject& object) {
    engine::UiElement* element = engine::UiElement::Of(object);
    return element ? element->Node().GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void GiftOverlay::Fields(engine::FieldVisitor& v) {
    v("giftAnchorTag", giftAnchorTag);
    v("giftUITemplate", giftUITemplate);
}

void GiftOverlay::Inject(engine::Container& scope) {
    container = &scope;
    giftController = scope.TryResolve<GiftController>();
}

engine::SceneObject* GiftOverlay::FindAnchor() const {
    for (engine::Scene* scene : GetWorld().LoadedScenes()) {
        for (engine::SceneObject* root : scene->Roots()) {
            if (engine::SceneObject* found = FindTagged(*root, giftAnchorTag)) return found;
        }
    }
    return nullptr;
}

void GiftOverlay::Start() {
    if (!giftUITemplate || !container || !giftController) return;
    engine::SceneObject* copy = giftUITemplate->Instantiate(GetWorld(), &Object());
    if (!copy) return;
    // Injects the copy's components through the scope kept from Inject, which must therefore still
    // exist here.
    container->InjectObject(*copy);
    if (auto* anchor = copy->GetComponent<WorldAnchor>()) anchor->SetAnchor(FindAnchor());
}

void GiftViewElement::Inject(engine::Container& container) {
    giftController = container.TryResolve<GiftController>();
}

void GiftViewElement::Start() {
    if (!giftController) return;
    // The subscription is dropped only in OnDestroy, not on hiding, so an inactive object can
    // switch itself back on at the next gift.
    changed = giftController->Gift().OnChanged().Subscribe(
        [this](const Gift& gift) { Object().SetActive(gift.State != GiftState::Pending); });
    Object().SetActive(giftController->Gift().Value().State != GiftState::Pending);
}

void GiftUIOpener::Inject(engine::Container& container) {
    giftController = container.TryResolve<GiftController>();
}

void GiftUIOpener::Start() {
    if (engine::Button* button = ButtonOf(Object())) {
        click = button->OnClick.Connect([this] {
            if (giftController) giftController->Request();
        });
    }
}

void GiftUI::Inject(engine::Container& container) {
    giftController = container.TryResolve<GiftController>();
    modals = container.TryResolve<IModalsController>();
}

void GiftUI::Start() {
    if (!giftController) return;
    changed = giftController->Gift().OnChanged().Subscribe([this](const Gift& gift) { ShowGift(gift); });
}

void GiftUI::ShowGift(const Gift& gift) {
    if (gift.State != GiftState::Requested || !modals) return;
    if (GiftModal* shown = modals->Show<GiftModal>())
        modal = engine::Handle<engine::SceneObject>(&shown->Object());
}

void GiftUI::OnDestroy() {
    // Unsubscribes before destroying the screen, since closing it declines the gift and that
    // change must not reach ShowGift on a dying component.
    changed = {};
    if (engine::SceneObject* open = modal.Get()) GetWorld().Destroy(*open);
}

}  // namespace bw
