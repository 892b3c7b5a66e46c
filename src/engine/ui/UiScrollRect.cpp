/*
 * Puts a scroll widget on the object's UI node in Awake, then ties it in Start to the nodes of the
 * content and the viewport. The stored directions reach the widget in Awake alone, so setting them
 * later here does not change a live view. Get guards Start against an Awake that found no element.
 */
#include "engine/ui/UiScrollRect.h"

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiElement.h"

namespace bw::engine {

void UiScrollRect::Fields(FieldVisitor& v) {
    v("Content", content);
    v("Viewport", viewport);
    v("Horizontal", horizontal);
    v("Vertical", vertical);
}

void UiScrollRect::Awake() {
    UiElement* element = UiElement::Of(Object());
    if (!element) {
        Log::Error("A scroll view needs a UiElement on its object", Object().Name());
        return;
    }
    scroll = &element->Widget<ScrollRect>();
    life = element->Node().Life();
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
}

// The content and the viewport are other objects: they are all there once the scene started.
void UiScrollRect::Start() {
    ScrollRect* view = Get();
    if (!view) return;
    if (UiElement* node = content.Get()) view->content = &node->Node();
    UiNode& clip = viewport.Get() ? viewport.Get()->Node() : view->Node();
    if (viewport.Get()) view->viewport = &clip;
    // A mask already on the clipping node is kept rather than doubled.
    if (!clip.GetComponent<RectMask>()) clip.AddComponent<RectMask>();
}

}  // namespace bw::engine
