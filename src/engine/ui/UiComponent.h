#pragma once

#include "engine/ui/UiPointer.h"

namespace bw::engine {

class UiNode;
struct UiContext;

// A behaviour attached to one UI node. Enable and disable follow the node's activity in the hierarchy and
// the component's own flag; pointer handlers are called by the event system on the nearest component up
// the tree that wants them.
class UiComponent {
public:
    virtual ~UiComponent() = default;
    UiComponent(const UiComponent&) = delete;
    UiComponent& operator=(const UiComponent&) = delete;

    UiNode& Node() const { return *node; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on a node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual bool WantsPointer() const { return false; }
    virtual bool WantsDrag() const { return false; }
    virtual void OnPointerEnter(const UiPointer&) {}
    virtual void OnPointerExit(const UiPointer&) {}
    virtual void OnPointerDown(const UiPointer&) {}
    virtual void OnPointerUp(const UiPointer&) {}
    virtual void OnPointerClick(const UiPointer&) {}
    virtual void OnBeginDrag(const UiPointer&) {}
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnEndDrag(const UiPointer&) {}

    // Called every frame by the UI root: first the lifecycle, then after the node's subtree was laid out.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update(UiContext&) {}
    virtual void AfterLayout(UiContext&) {}

    // Whether a field the layout pass reads changed since the last time this was asked (the layout
    // compares those fields itself, since they are set directly); a change made through a method marks
    // the node dirty instead. Asked of enabled components that feed the layout, in every layout pass.
    virtual bool TakeLayoutChange() { return false; }
    bool FeedsLayout() const { return feedsLayout; }

protected:
    UiComponent() = default;
    // For the kinds whose fields the layout pass reads: they answer TakeLayoutChange.
    explicit UiComponent(bool feedsLayout) : feedsLayout(feedsLayout) {}
    // Lays the node out again in the next layout pass (a change the pass cannot see by itself).
    void SetLayoutDirty();

private:
    friend class UiNode;
    friend class UiRoot;
    UiNode* node = nullptr;
    bool enabled = true;
    bool wasActive = false;
    bool feedsLayout = false;
};

}  // namespace bw::engine
