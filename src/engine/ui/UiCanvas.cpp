/*
 * Makes a UI node carrying a Canvas and moves the node's ownership with its visibility. A
 * top-level canvas keeps its node in ownedNode while hidden and hands it to the UI root while
 * shown; a nested one is made through the base class and is not attached to the root. Disabling
 * and releasing hide first, so the node is back before the base class acts.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

void UiCanvas::Fields(FieldVisitor& v) {
    UiElement::Fields(v);
    v("SortingOrder", sortingOrder);
}

void UiCanvas::SetSortingOrder(int order) {
    sortingOrder = order;
    GetCanvas().sortingOrder = order;
}

UiNode& UiCanvas::MakeNode(UiElement* parent) {
    nested = parent != nullptr;
    UiNode* made = nullptr;
    if (nested) {
        made = &UiElement::MakeNode(parent);
    } else {
        ownedNode = std::make_unique<UiNode>(Object().Name());
        made = ownedNode.get();
        made->Rect().Stretch();
    }
    Canvas& canvas = made->AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.overrideSorting = nested;
    return *made;
}

void UiCanvas::Show() {
    if (nested || IsShown()) return;
    UiRoot* root = GetWorld().Services().Find<UiRoot>();
    if (!root) {
        Log::Warning("No UI root: the canvas is not shown", Object().Name());
        return;
    }
    // Called for its effect: the node must exist before ownedNode is handed over.
    Node();
    root->AttachRoot(std::move(ownedNode));
    shownOn = root;
}

void UiCanvas::Hide() {
    // A live root node means the UI root that holds it is there too.
    if (shownOn && HasNode()) ownedNode = shownOn->DetachRoot(*node);
    shownOn = nullptr;
}

void UiCanvas::ReleaseNode() {
    Hide();
    UiElement::ReleaseNode();
}

void UiCanvas::OnEnable() {
    UiElement::OnEnable();
    Show();
}

void UiCanvas::OnDisable() {
    Hide();
    UiElement::OnDisable();
}

}  // namespace bw::engine
