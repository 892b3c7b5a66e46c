#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"

namespace bw::engine {

// The top of a scene object's UI: it owns the tree of its object's elements and shows it on the world's
// UI root while it is active and enabled, with its sorting order; hidden, it keeps the tree; destroyed,
// the tree ends with it. Below another canvas it is a nested canvas that sorts on its own.
class UiCanvas final : public UiElement {
public:
    int sortingOrder = 0;

    ~UiCanvas() override { Hide(); }

    // The canvas of the object's node.
    Canvas& GetCanvas() { return Widget<Canvas>(); }
    void SetSortingOrder(int order);
    // Handed to a UI root and drawn by it.
    bool IsShown() const { return shownOn != nullptr && HasNode(); }

    void Fields(FieldVisitor& v) override;

protected:
    UiNode& MakeNode(UiElement* parent) override;
    void ReleaseNode() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();

    bool nested = false;
    UiRoot* shownOn = nullptr;
};

}  // namespace bw::engine
