#include "engine/ui/UiElement.h"

#include "engine/log/Log.h"
#include "engine/reflect/VectorField.h"

namespace bw::engine {

UiElement::~UiElement() {
    // An element that never awoke has no OnDestroy, yet a widget may have made its node.
    ReleaseNode();
}

UiElement* UiElement::Of(const SceneObject& object) {
    return object.GetComponent<UiElement>();
}

void UiElement::Fields(FieldVisitor& v) {
    v("AnchorMin", anchorMin);
    v("AnchorMax", anchorMax);
    v("Pivot", pivot);
    v("AnchoredPosition", anchoredPosition);
    v("SizeDelta", sizeDelta);
    v("LocalScale", localScale);
    v("LocalRotation", localRotation);
}

UiElement* UiElement::ParentElement() const {
    for (SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (UiElement* element = Of(*above)) return element;
    }
    return nullptr;
}

UiNode& UiElement::Node() {
    if (HasNode()) return *node;
    UiNode& made = MakeNode(ParentElement());
    Bind(made);
    return made;
}

void UiElement::Bind(UiNode& made) {
    node = &made;
    nodeLife = made.Life();
    made.SetActive(IsActiveAndEnabled());
}

UiNode& UiElement::MakeNode(UiElement* parent) {
    UiNode* made = nullptr;
    if (parent) {
        made = &parent->Node().AddChild(Object().Name());
        // A node made after its siblings' (its object was off when theirs were made) takes its object's
        // place among them, so that the screen draws and lays out in hierarchy order.
        if (Object().Parent() == &parent->Object()) {
            int index = 0;
            for (SceneObject* sibling : Object().Parent()->Children()) {
                if (sibling == &Object()) break;
                if (UiElement* element = Of(*sibling); element && element->HasNode()) ++index;
            }
            made->SetSiblingIndex(index);
        }
    } else {
        Log::Warning("A UI element without a canvas above it is not shown", Object().Name());
        ownedNode = std::make_unique<UiNode>(Object().Name());
        made = ownedNode.get();
    }
    RectTransform& rect = made->Rect();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = sizeDelta;
    rect.localScale = localScale;
    rect.localRotation = localRotation;
    return *made;
}

void UiElement::ReleaseNode() {
    if (HasNode() && node->Parent() && !ownedNode) node->Parent()->RemoveChild(*node);
    ownedNode.reset();
    node = nullptr;
    nodeLife = {};
}

void UiElement::OnEnable() {
    Node().SetActive(true);
}

void UiElement::OnDisable() {
    if (HasNode()) node->SetActive(false);
}

void UiElement::OnDestroy() {
    ReleaseNode();
}

}  // namespace bw::engine
