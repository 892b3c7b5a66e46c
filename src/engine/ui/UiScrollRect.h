#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/ui/ScrollRect.h"

namespace bw::engine {

class FieldVisitor;
class UiElement;

// A scroll view on the object's UI node: its content (an element below it) moves inside the viewport (the
// object's own node when none is named), which clips what the content draws and where it can be hit.
class UiScrollRect final : public Component {
public:
    Handle<UiElement> content;
    Handle<UiElement> viewport;
    bool horizontal = false;
    bool vertical = true;

    // The scroll view, once this component awoke; nullptr before or without an element on the object.
    ScrollRect* Get() const { return scroll && life.IsAlive() ? scroll : nullptr; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ScrollRect* scroll = nullptr;
    LifetimeRef life;
};

}  // namespace bw::engine
