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

protected:
    UiComponent() = default;

private:
    friend class UiNode;
    friend class UiRoot;
    UiNode* node = nullptr;
    bool enabled = true;
    bool wasActive = false;
};

}  // namespace bw::engine
