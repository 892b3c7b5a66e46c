#include "engine/ui/UiNode.h"

#include <algorithm>

namespace bw::engine {

bool UiComponent::IsActiveAndEnabled() const {
    return enabled && node && node->IsActiveInHierarchy();
}

UiNode::UiNode(std::string name) : name(std::move(name)) {}

UiNode::~UiNode() {
    // Children and components go first, while their parent is still whole.
    children.clear();
    components.clear();
}

UiNode& UiNode::AddChild(std::string childName) {
    auto child = std::make_unique<UiNode>(std::move(childName));
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

void UiNode::RemoveChild(UiNode& child) {
    std::erase_if(children, [&](const auto& c) { return c.get() == &child; });
}

UiNode* UiNode::Find(const std::string& nodeName) {
    if (name == nodeName) return this;
    for (const auto& child : children) {
        if (UiNode* found = child->Find(nodeName)) return found;
    }
    return nullptr;
}

RectF UiNode::WorldRect() const {
    return RectF::FromMinMax(ToWorld(layoutRect.Min()), ToWorld(layoutRect.Max()));
}

}  // namespace bw::engine
