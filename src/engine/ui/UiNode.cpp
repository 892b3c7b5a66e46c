/*
 * Keeps the UI tree's ownership and bookkeeping consistent while nodes and components change.
 * Changes are mostly recorded as marks: layoutDirty asks the next layout pass to lay a node out
 * again, and destroyBelow leads the later sweep down to nodes whose destruction was requested.
 * Since a parent owns its children through unique_ptr, a move takes the pointer out of one place
 * before putting it in another. World rectangles are worked out on demand from the placement the
 * layout pass stored.
 */
#include "engine/ui/UiNode.h"

#include <algorithm>

#include <glm/common.hpp>

namespace bw::engine {

bool UiComponent::IsActiveAndEnabled() const {
    return enabled && node && node->IsActiveInHierarchy();
}

void UiComponent::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    if (!node) return;
    // The cached parts leave out disabled components, so they are rebuilt at once.
    node->parts.Refresh(node->components);
    node->layoutDirty = true;
}

void UiComponent::SetLayoutDirty() {
    if (node) node->SetLayoutDirty();
}

UiNode::UiNode(std::string name) : name(std::move(name)) {}

UiNode::~UiNode() {
    // Children and components go first, while their parent is still whole.
    children.clear();
    components.clear();
}

void UiNode::SetActive(bool value) {
    if (value == active) return;
    active = value;
    // A node shown again may have changed while hidden; a hidden one leaves its place in a layout group.
    layoutDirty = true;
    if (parent) parent->SetChildrenChanged();
}

void UiNode::Destroy() {
    destroyRequested = true;
    if (parent) parent->MarkDestroyBelow();
}

void UiNode::MarkDestroyBelow() {
    // Stops at the first node already marked, because the nodes above it carry the mark too.
    for (UiNode* n = this; n && !n->destroyBelow; n = n->parent) n->destroyBelow = true;
}

UiNode& UiNode::AddChild(std::string childName) {
    auto child = std::make_unique<UiNode>(std::move(childName));
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

void UiNode::RemoveChild(UiNode& child) {
    std::erase_if(children, [&](const auto& c) { return c.get() == &child; });
    SetChildrenChanged();
}

bool UiNode::SetParent(UiNode& newParent) {
    for (const UiNode* n = &newParent; n; n = n->parent) {
        if (n == this) return false;
    }
    // A root has no parent list to take its owning pointer from, so it cannot be moved this way.
    if (!parent) return false;
    auto& siblings = parent->children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Taken out before the erase, which would otherwise destroy this node in the middle of its own
    // call.
    std::unique_ptr<UiNode> self = std::move(*it);
    siblings.erase(it);
    parent->SetChildrenChanged();
    parent = &newParent;
    newParent.children.push_back(std::move(self));
    layoutDirty = true;
    if (destroyRequested || destroyBelow) newParent.MarkDestroyBelow();
    return true;
}

int UiNode::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void UiNode::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    // An index out of range means the last place: with four siblings, -1 and 7 both become 3.
    const int target = index < 0 || index > last ? last : index;
    const int current = SiblingIndex();
    if (target == current) return;
    std::unique_ptr<UiNode> self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target is the place after removal: moving A to 2 in A B C D leaves B C D, then gives B C
    // A D.
    siblings.insert(siblings.begin() + target, std::move(self));
    parent->SetChildrenChanged();
}

UiNode* UiNode::Find(const std::string& nodeName) {
    if (name == nodeName) return this;
    for (const auto& child : children) {
        if (UiNode* found = child->Find(nodeName)) return found;
    }
    return nullptr;
}

RectF UiNode::AlignedWorldRect() const {
    return RectF::FromMinMax(ToAlignedWorld(layoutRect.Min()), ToAlignedWorld(layoutRect.Max()));
}

RectF UiNode::WorldRect() const {
    if (!turn) return AlignedWorldRect();
    // Two corners no longer bound a turned rectangle: a square of side 2 turned by 45 degrees
    // needs a box about 2.83 wide.
    const glm::vec2 corners[] = {ToWorld(layoutRect.Min()), ToWorld({layoutRect.XMax(), layoutRect.YMin()}),
                                 ToWorld(layoutRect.Max()), ToWorld({layoutRect.XMin(), layoutRect.YMax()})};
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return RectF::FromMinMax(low, high);
}

}  // namespace bw::engine
