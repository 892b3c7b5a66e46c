/*
 * Runs a unit's overlay from pop-in to removal. Start names the object, notes the anchor's offset,
 * begins the pop, adds the group's content and collects the element children, in that order. From
 * then on LateUpdate rescales the overlay and, when the elements are marked dirty, chooses anew
 * which one is active. The pop and shrink tweens only write popScale; ApplyScale joins it with the
 * camera's zoom. Hide ends in the destruction of the whole object.
 */
#include "ui/clinic/UnitOverlay.h"

#include <algorithm>

#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/WorldCamera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiNode.h"
#include "engine/world/DrawnWorld.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void UnitOverlay::GroupOverlay::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("overlayTemplate", overlayTemplate);
    v("order", order);
}

UnitOverlay::UnitOverlay() = default;
UnitOverlay::~UnitOverlay() = default;

void UnitOverlay::Fields(engine::FieldVisitor& v) {
    v("unitScaleCameraSize", unitScaleCameraSize);
    v("groupOverlays", groupOverlays);
}

void UnitOverlay::Inject(engine::Container& scope) {
    container = &scope;
    if (auto* view = scope.TryResolve<UnitView>()) unitView = engine::Handle<UnitView>(view);
}

void UnitOverlay::Start() {
    UnitView* view = unitView.Get();
    if (view && view->Unit()) Object().SetName(view->Unit()->Descriptor().ToString());
    worldAnchor = Object().GetComponent<WorldAnchor>();
    if (worldAnchor) {
        if (view) worldAnchor->SetAnchor(view->BodyAnchor());
        // ApplyScale overwrites the anchor's offset each frame, so it scales this first value;
        // scaling the current one would compound.
        worldAnchorCanvasOffsetInitial = glm::vec2(worldAnchor->CanvasOffset());
    }
    popScale = 0;
    if (engine::TweenManager* tweens = WidgetTweens(*this)) {
        auto grow = std::make_shared<engine::Tweener<float>>(
            [this] { return popScale; }, [this](const float& value) { popScale = value; }, 1.0f, PopDuration);
        grow->SetEase(engine::Ease::OutBack);
        grow->SetLink(Life());
        tweens->Play(grow);
        pop = grow;
    } else {
        // Without a tween manager nothing would raise popScale from 0, so the overlay appears at
        // full size.
        popScale = 1;
    }
    // Applied now, so the node does not keep its authored scale until the first LateUpdate.
    ApplyScale();
    // Must precede UpdateElementsCount, which finds the new copy among the children.
    AddGroupOverlay();
    UpdateElementsCount();
}

void UnitOverlay::AddGroupOverlay() {
    UnitView* view = unitView.Get();
    const UnitsGroup* group = view && view->Unit() ? view->Unit()->Record().Group() : nullptr;
    if (!group) return;
    for (const GroupOverlay& record : groupOverlays) {
        // The first record for which the unit's group is <= the record's group decides, so their
        // order matters when several match. If that record has no template, nothing is added and
        // later ones are not tried.
        if (!record.group || !(*group <= *record.group)) continue;
        if (!record.overlayTemplate) return;
        engine::SceneObject* copy = record.overlayTemplate->Instantiate(GetWorld(), &Object());
        if (!copy) return;
        if (container) container->InjectObject(*copy);
        // The draw order of the UI is the overlay's sibling order.
        if (engine::UiNode* node = ElementNode(*copy)) node->SetSiblingIndex(std::max(record.order, 0));
        return;
    }
}

void UnitOverlay::UpdateElementsCount() {
    // Old subscriptions go before new ones are made, so a repeated call leaves one per element.
    elementListeners.clear();
    elements.clear();
    std::vector<engine::SceneObject*> children = Object().Children();
    // In the order the UI draws them, the later on top.
    std::stable_sort(children.begin(), children.end(), [](engine::SceneObject* a, engine::SceneObject* b) {
        const engine::UiNode* first = ElementNode(*a);
        const engine::UiNode* second = ElementNode(*b);
        return (first ? first->SiblingIndex() : 0) < (second ? second->SiblingIndex() : 0);
    });
    for (engine::SceneObject* child : children) {
        auto* element = child->GetComponent<UnitOverlayElement>();
        if (!element || !element->Enabled()) continue;
        elements.emplace_back(element);
        elementListeners.push_back(element->IsVisible().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&UnitOverlay::SetElementsDirty>(this), Life(),
                                  [this](const bool& visible) { SetElementsDirty(visible); })));
    }
    UpdateElements();
}

std::vector<UnitOverlayElement*> UnitOverlay::Elements() const {
    std::vector<UnitOverlayElement*> alive;
    for (const auto& element : elements) {
        if (UnitOverlayElement* found = element.Get()) alive.push_back(found);
    }
    return alive;
}

void UnitOverlay::UpdateElements() {
    bool shown = false;
    // Walks from the top down: the first visible element found wins and the rest are switched off.
    // With visibility true, true, false only the middle one is active. Going backwards also keeps
    // the indices still to be visited valid after an erase.
    for (size_t i = elements.size(); i-- > 0;) {
        UnitOverlayElement* element = elements[i].Get();
        if (!element || element->IsDestroying()) {
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool active = !shown && element->IsVisible().Value();
        shown = shown || active;
        element->Object().SetActive(active);
    }
}

void UnitOverlay::ApplyScale() {
    engine::UiNode* node = ElementNode(*this);
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    float s = 1;
    if (drawn && drawn->Camera().OrthographicSize() > 0)
        s = unitScaleCameraSize / drawn->Camera().OrthographicSize();
    // The camera's factor stops at 1 for the size but not for the offset. With unitScaleCameraSize
    // 10, a camera size of 20 halves both, while 5 gives s = 2, which leaves the size at 1 and
    // doubles the offset.
    const float clamped = std::clamp(s, 0.0f, 1.0f);
    if (node) node->Rect().localScale = glm::vec2(clamped * popScale);
    if (worldAnchor) worldAnchor->SetCanvasOffset(glm::vec3(worldAnchorCanvasOffsetInitial * s, 0));
}

void UnitOverlay::LateUpdate() {
    ApplyScale();
    if (elementsDirty) {
        // Cleared first, so a change raised during the update is picked up next time.
        elementsDirty = false;
        UpdateElements();
    }
}

void UnitOverlay::Hide() {
    if (hiding) return;
    hiding = true;
    // Both tweens write popScale, so the pop must stop before the shrink starts.
    if (pop && pop->IsActive()) pop->Kill();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) {
        GetWorld().Destroy(Object());
        return;
    }
    auto shrink = std::make_shared<engine::Tweener<float>>(
        [this] { return popScale; }, [this](const float& value) { popScale = value; }, 0.0f, PopDuration);
    shrink->SetEase(engine::Ease::InBack);
    shrink->SetLink(Life());
    shrink->OnComplete([this] { GetWorld().Destroy(Object()); });
    tweens->Play(shrink);
    pop = shrink;
}

void UnitOverlay::OnDestroy() {
    // The tween's callbacks capture this, so it must not outlive the component.
    if (pop && pop->IsActive()) pop->Kill();
    pop.reset();
    elementListeners.clear();
}

}  // namespace bw
