/*
 * Moves one UI element to the place listed for a remote value, as a coroutine spread over several
 * frames. Start looks the place up and launches the move; without a match nothing runs. The move
 * first reparents the element without shifting it on screen, then writes one group of rect values
 * per frame. Each wait ends early when the component's token is cancelled, which destruction does.
 */
#include "ui/remote_layout/WidgetChangePositionForKey.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiElement.h"

namespace bw {

namespace {

// Where the anchors of `rect` put its pivot in world space, within a parent laid out at `parent`.
glm::vec2 AnchorReference(const engine::RectTransform& rect, const engine::RectF& parent) {
    // The pivot picks a point between the two anchors. With anchors 0 and 1 and pivot 0.5 it is
    // 0.5, so a parent starting at 100 and 200 wide gives 200.
    const glm::vec2 anchor = rect.anchorMin + (rect.anchorMax - rect.anchorMin) * rect.pivot;
    return parent.Min() + parent.Size() * anchor;
}

}  // namespace

void PlaceForValue::Fields(engine::FieldVisitor& v) {
    v("value", value);
    v("rect", rect);
    v("position", position);
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("offsetMin", offsetMin);
    v("offsetMax", offsetMax);
    v("size", size);
}

void WidgetChangePositionForKey::Fields(engine::FieldVisitor& v) {
    v("keys", keys);
    v("moveTransform", moveTransform);
    v("placeForValues", placeForValues);
}

const PlaceForValue* WidgetChangePositionForKey::Find(int32_t keyValue) const {
    // The match is on text, not on number: key 3 finds "3" but neither "03" nor "3 ".
    const std::string text = std::to_string(keyValue);
    for (const PlaceForValue& place : placeForValues) {
        if (place.value == text) return &place;
    }
    return nullptr;
}

void WidgetChangePositionForKey::Start() {
    const int32_t value = keys ? keys->LocationOpenType() : 0;
    // The place is passed by value, so the coroutine keeps its own copy across the waits and does
    // not depend on the list.
    if (const PlaceForValue* place = Find(value)) MoveAsync(*place, life.Token()).Forget();
}

void WidgetChangePositionForKey::OnDestroy() {
    life.Cancel();
}

engine::Task<bool> WidgetChangePositionForKey::NextFrameAsync(engine::CancellationToken token) {
    // A routine begun in a fixed step would otherwise resume in the same frame's update.
    const engine::Time& time = GetWorld().Loop().GetTime();
    const int64_t frame = time.FrameCount();
    // Waits again for as long as the frame number stays the same, so a wake-up within the starting
    // frame does not count as the next one.
    while (time.FrameCount() == frame) {
        // The wait's result goes into a variable before it is tested: awaited inside the condition itself,
        // a routine crashed on resumption with GCC 12.
        const bool waited = co_await engine::NextFrame(token).NoThrow();
        if (!waited) co_return false;
    }
    co_return true;
}

engine::Task<> WidgetChangePositionForKey::MoveAsync(PlaceForValue place, engine::CancellationToken token) {
    engine::UiElement* moved = moveTransform.Get();
    engine::UiElement* parent = place.Rect();
    if (!moved || !parent) co_return;
    bool waited = false;
    {
        engine::UiNode& node = moved->Node();
        engine::UiNode& target = parent->Node();
        // Kept in place on the screen: the pivot moves by how far the anchors' reference moved.
        const engine::UiNode* before = node.Parent();
        const glm::vec2 from = before ? AnchorReference(node.Rect(), before->WorldRect())
                                      : glm::vec2(node.Rect().anchoredPosition);
        if (node.SetParent(target)) {
            moved->Object().SetParent(&parent->Object());
            // If the old reference was at 300 and the new one is at 500, the position changes by
            // -200 and the pivot stays put.
            node.Rect().anchoredPosition += from - AnchorReference(node.Rect(), target.WorldRect());
        }
    }
    waited = co_await NextFrameAsync(token);
    if (!waited) co_return;
    // The handle is read again after each wait, because the element may have been destroyed in the
    // meantime.
    if (!(moved = moveTransform.Get())) co_return;
    moved->Node().Rect().anchorMin = place.anchorMin;
    moved->Node().Rect().anchorMax = place.anchorMax;
    waited = co_await NextFrameAsync(token);
    if (!waited) co_return;
    if (!(moved = moveTransform.Get())) co_return;
    // Only the x of the stored offsets is used. Both y values come from the position, and the
    // height follows in the next step.
    moved->Node().Rect().SetOffsetMin({place.offsetMin.x, place.position.y});
    moved->Node().Rect().SetOffsetMax({place.offsetMax.x, place.position.y});
    waited = co_await NextFrameAsync(token);
    if (!waited) co_return;
    if (!(moved = moveTransform.Get())) co_return;
    {
        engine::UiNode& node = moved->Node();
        node.Rect().anchoredPosition = place.position;
        const glm::vec2 parentSize = node.Parent() ? node.Parent()->LayoutRect().Size() : glm::vec2(0);
        // The width stays as the layout now has it; only the height comes from the place.
        node.Rect().SetSize({node.LayoutRect().w, place.size.y}, parentSize);
    }
    waited = co_await NextFrameAsync(token);
    if (!waited) co_return;
    if (!(moved = moveTransform.Get())) co_return;
    moved->Node().Rect().localScale = {1, 1};
}

}  // namespace bw
