#pragma once

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/ui/UiElement.h"

namespace bw::engine {

// A scene component that puts one widget of class W on its object's UI node when it awakes, set up from
// its stored fields; the node and the widget end with the object. The object needs a UiElement (or a
// UiCanvas).
template <class W>
class UiWidget : public Component {
public:
    // The widget, once this component awoke; nullptr before, or without an element on the object.
    W* Get() const { return widget && life.IsAlive() ? widget : nullptr; }

protected:
    // Copies the stored fields into the widget.
    virtual void Apply(W& target) = 0;

    void Awake() override {
        UiElement* element = UiElement::Of(Object());
        if (!element) {
            Log::Error("A widget needs a UiElement on its object", Object().Name());
            return;
        }
        widget = &element->template Widget<W>();
        life = element->Node().Life();
        Apply(*widget);
    }

private:
    W* widget = nullptr;
    LifetimeRef life;
};

}  // namespace bw::engine
