#pragma once

#include <glm/vec2.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

// Puts a scene object into the UI: the object gets a node of its name under the node of the nearest
// element above it (a UiCanvas at the top), placed by the rect fields, active while the element is active
// and enabled, and removed with everything on it when the object is destroyed. The object's widgets live
// on that node: the widget components (UiImage, UiText, UiButton) put theirs there, and game components
// find or add theirs with Widget<T>().
class UiElement : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // The node's own scale and turn (degrees), as authored: most elements keep none.
    glm::vec2 localScale{1.0f, 1.0f};
    float localRotation = 0;

    ~UiElement() override;

    // The element (or canvas) on `object`, or nullptr.
    static UiElement* Of(const SceneObject& object);

    // The object's node, made on first use (widgets may ask before this element awoke).
    UiNode& Node();
    bool HasNode() const { return node && nodeLife.IsAlive(); }

    // The widget of class T on the object's node; added when there is none.
    template <class T>
    T& Widget() {
        UiNode& n = Node();
        if (T* existing = n.GetComponent<T>()) return *existing;
        return n.AddComponent<T>();
    }

    void Fields(FieldVisitor& v) override;

protected:
    // Makes the node: a child of the parent element's node (none: a node of its own, shown nowhere).
    virtual UiNode& MakeNode(UiElement* parent);
    // The nearest element on an ancestor of the object.
    UiElement* ParentElement() const;
    // Lets go of the node, with its subtree and widgets.
    virtual void ReleaseNode();
    void Bind(UiNode& made);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    UiNode* node = nullptr;
    LifetimeRef nodeLife;
    // The node of an element without a parent element (and the root of a canvas while it is not shown).
    std::unique_ptr<UiNode> ownedNode;
};

}  // namespace bw::engine
