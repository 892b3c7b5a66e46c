#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Lifetime.h"
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiParts.h"

namespace bw::engine {

// One element of the retained UI tree: a name, an active flag, a rect transform, child nodes and
// components, all owned by the node. Its Lifetime ends when it is destroyed, which ends the tweens and
// listeners linked to it. The UI root fills in the frame's computed state before drawing.
//
// The layout pass lays out only what changed: a node whose rect transform differs from the one it was laid
// out with, whose layout components report a change of their fields, or that was marked dirty (children
// added, removed, moved or shown, components added, enabled or disabled, a text set), with its subtree and
// the layout groups above it that measure it.
class UiNode {
public:
    explicit UiNode(std::string name = "Node");
    ~UiNode();
    UiNode(const UiNode&) = delete;
    UiNode& operator=(const UiNode&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool IsActiveSelf() const { return active; }
    void SetActive(bool value);
    bool IsActiveInHierarchy() const {
        return active && !destroyRequested && (!parent || parent->IsActiveInHierarchy());
    }
    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }
    LifetimeRef Life() const { return lifetime.Ref(); }
    // Lays this node and its subtree out again in the next layout pass.
    void SetLayoutDirty() { layoutDirty = true; }

    UiNode& AddChild(std::string childName);
    // Destroys a child with its subtree and components at once (not while the tree is being updated).
    void RemoveChild(UiNode& child);
    // Destroys this node at the end of the UI root's next update; until then it is inactive. Safe from
    // inside the node's own handlers.
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested; }
    // Moves this node with its subtree under another parent (keeping its rect transform), as last child.
    // Not to a node of its own subtree.
    bool SetParent(UiNode& newParent);
    int SiblingIndex() const;
    // Moves this node among its siblings: later siblings draw on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    UiNode* Parent() const { return parent; }
    const std::vector<std::unique_ptr<UiNode>>& Children() const { return children; }
    // The first node of this name in the subtree, this one included (depth first).
    UiNode* Find(const std::string& nodeName);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->node = this;
        components.push_back(std::move(component));
        parts.Refresh(components);
        layoutDirty = true;
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const UiNode* n = this; n; n = n->parent) {
            if (T* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<UiComponent>>& Components() const { return components; }
    const UiParts& Parts() const { return parts; }

    // The frame's computed placement: the rectangle in canvas units (y up, before scaling) and the
    // transform from it to the canvas (scale, then offset), which includes the scales of every ancestor;
    // for a node that is turned, or below one, followed by the turn (Turn). The world rectangle of a
    // turned node is the box around its corners.
    const RectF& LayoutRect() const { return layoutRect; }
    RectF WorldRect() const;
    glm::vec2 WorldScale() const { return worldScale; }
    glm::vec2 ToWorld(glm::vec2 layoutPoint) const {
        return turn ? turn->Apply(ToAlignedWorld(layoutPoint)) : ToAlignedWorld(layoutPoint);
    }
    glm::vec2 ToLayout(glm::vec2 worldPoint) const {
        return ((turnBack ? turnBack->Apply(worldPoint) : worldPoint) - worldOffset) / worldScale;
    }
    // Where the point would be were no node above turned (nor this one), and that rectangle.
    glm::vec2 ToAlignedWorld(glm::vec2 layoutPoint) const { return layoutPoint * worldScale + worldOffset; }
    RectF AlignedWorldRect() const;
    // The turns of this node and the nodes above, in canvas units: from the aligned placement to the real
    // one. Nothing while none of them is turned.
    const std::optional<Affine2>& Turn() const { return turn; }
    float Alpha() const { return alpha; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    bool GroupsInteractable() const { return groupsInteractable; }
    const std::optional<RectF>& Clip() const { return clip; }

private:
    friend class UiRoot;
    friend class UiLayout;
    friend class UiComponent;
    std::string name;
    bool active = true;
    bool destroyRequested = false;
    RectTransform rect;
    // What the layout pass knows of this node: the rect transform it laid the node out with, changes it
    // was told of, and the marks of one pass (this subtree is to be laid out; something below is). Beside
    // the rect transform, since every pass compares the two.
    RectTransform laidOutRect;
    bool layoutDirty = true;
    bool layoutPending = false;
    bool layoutBelow = false;
    // A node below waits to be destroyed: the sweep after an update walks only there.
    bool destroyBelow = false;
    UiNode* parent = nullptr;
    std::vector<std::unique_ptr<UiNode>> children;
    std::vector<std::unique_ptr<UiComponent>> components;
    UiParts parts;
    Lifetime lifetime;

    void MarkDestroyBelow();
    // Marks a change of the children that the layout group of this node, if any, arranges.
    void SetChildrenChanged() {
        if (parts.layoutGroup) layoutDirty = true;
    }
    // For a node without parent: the rectangle and scale it was laid out in.
    RectF laidOutRootRect;
    float laidOutScale = 0;

    RectF layoutRect;
    glm::vec2 worldScale{1, 1};
    glm::vec2 worldOffset{0, 0};
    std::optional<Affine2> turn;
    std::optional<Affine2> turnBack;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool groupsInteractable = true;
    std::optional<RectF> clip;
};

}  // namespace bw::engine
