/*
 * Runs one background loop that looks for an overlap with an unsafe rectangle and moves the
 * element away from it. Awake stores the home position, Start picks what to test against, and the
 * loop then alternates between FindOverlap, a slide towards the place BestMove leads to, and a
 * pause. The token of life is what ends the loop, at whichever wait it has reached. Without an
 * overlap the element stays where it is and is not brought home.
 */
#include "ui/layout/RectNotchAdapter.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "ui/layout/ElementNode.h"

namespace bw {
namespace {

constexpr const char* Tag = "[RectNotchAdapter]";

}  // namespace

void RectNotchAdapter::Fields(engine::FieldVisitor& v) {
    v("AdaptationType", adaptationType);
    v("Directions", directions);
    v("AdditionalOffset", additionalOffset);
}

void RectNotchAdapter::Awake() {
    // Taken before the loop can move anything, as corrections are added to this position; without
    // a node it stays at zero.
    if (engine::UiNode* node = ElementNode(*this)) defaultAnchoredPostion = node->Rect().anchoredPosition;
}

void RectNotchAdapter::Start() {
    engine::UiRoot* ui = WorldUi(*this);
    // Asked once here, so the choice between cut-outs and safe area holds for the loop's whole
    // life.
    const bool hasCutouts = ui && !ui->Screen().Cutouts().empty();
    switch (adaptationType) {
        case AdaptationType::Cutouts:
            if (hasCutouts) CheckLoopAsync(true, life.Token()).Forget();
            break;
        case AdaptationType::SafeArea:
            CheckLoopAsync(false, life.Token()).Forget();
            break;
        case AdaptationType::All:
            // Cut-outs win when the screen has some; otherwise the safe area is used.
            CheckLoopAsync(hasCutouts, life.Token()).Forget();
            break;
        default:
            break;
    }
}

// The loop runs from the first start only: switched off, the element keeps where it is.
void RectNotchAdapter::OnDisable() {
    life.Cancel();
}

void RectNotchAdapter::OnDestroy() {
    life.Cancel();
}

// Does not stop the loop, so a later check may move the element away again.
void RectNotchAdapter::ResetPosition() {
    if (engine::UiNode* node = ElementNode(*this)) node->Rect().anchoredPosition = defaultAnchoredPostion;
}

std::array<engine::RectF, 4> RectNotchAdapter::UnsafeAreas(const engine::RectF& s, glm::vec2 screen) {
    using engine::RectF;
    // The side strips take the full screen height and overlap the lower one at its corners. A safe
    // area of (0, 100) to (1000, 1900) on a 1000 x 2000 screen gives strips 100 high below and
    // above, and two of zero width at the sides.
    return {RectF::FromMinMax({0, 0}, {s.XMax(), s.YMin()}),
            RectF::FromMinMax({s.XMin(), s.YMax()}, {s.XMax(), screen.y}),
            RectF::FromMinMax({s.XMax(), 0}, {screen.x, screen.y}),
            RectF::FromMinMax({0, 0}, {s.XMin(), screen.y})};
}

glm::vec2 RectNotchAdapter::BestMove(const engine::RectF& r, const engine::RectF& u, int directions,
                                     glm::vec2 extra) {
    glm::vec2 best{0, 0};
    float bestDistance = INFINITY;
    const auto consider = [&](int flag, float distance, glm::vec2 move) {
        // The strict comparison lets the first of two equal distances stand.
        if ((directions & flag) == 0 || !(distance < bestDistance)) return;
        bestDistance = distance;
        best = move;
    };
    // Distances leave the extra offset out, so it lengthens the move without affecting the choice.
    // Element x from 0 to 100 against unsafe x from 80 to 200: left costs 20, right 200, so left
    // wins with a move of -20 less the extra.
    consider(Left, std::abs(u.XMin() - r.XMax()), {u.XMin() - r.XMax() - extra.x, -extra.y});
    consider(Right, std::abs(u.XMax() - r.XMin()), {u.XMax() - r.XMin() + extra.x, extra.y});
    consider(Down, std::abs(u.YMin() - r.YMax()), {-extra.x, u.YMin() - r.YMax() - extra.y});
    consider(Up, std::abs(u.YMax() - r.YMin()), {extra.x, u.YMax() - r.YMin() + extra.y});
    return best;
}

template <class Rects>
std::optional<engine::RectF> RectNotchAdapter::FindOverlap(const Rects& screenRects) const {
    engine::UiNode* node = ElementNode(*this);
    engine::UiRoot* ui = WorldUi(*this);
    if (!node || !ui) return std::nullopt;
    // Screen pixels (y up) are canvas units times the canvas's scale; the node's own space undoes the
    // scales above it and its own.
    const float scale = ui->ScaleOf(*node);
    const engine::RectF element = node->LayoutRect();
    for (const engine::RectF& screenRect : screenRects) {
        const glm::vec2 min = node->ToLayout(screenRect.Min() / scale);
        const glm::vec2 max = node->ToLayout(screenRect.Max() / scale);
        // A mirrored node can swap the corners on the way into its space, so they are sorted
        // again.
        const engine::RectF local = engine::RectF::FromMinMax(glm::min(min, max), glm::max(min, max));
        // The first hit ends the search, so the order of the rectangles decides which one is
        // avoided.
        if (local.Overlaps(element)) return local;
    }
    return std::nullopt;
}

engine::Task<> RectNotchAdapter::CheckLoopAsync(bool cutouts, engine::CancellationToken token) {
    // A copy of its own, kept for the messages logged after later waits.
    const std::string name = Object().Name();
    engine::Log::Info(std::string(Tag) + (cutouts ? " starts Cutouts adaptation type."
                                                  : " starts SafeArea adaptation type."),
                      name);
    // A false result from a wait means it was cancelled, and the loop must leave without touching
    // the element.
    const bool first = co_await engine::NextFrame(token).NoThrow();
    if (!first) co_return;
    while (true) {
        engine::UiRoot* ui = WorldUi(*this);
        std::optional<engine::RectF> found;
        if (ui && cutouts) {
            found = FindOverlap(ui->Screen().Cutouts());
        } else if (ui) {
            const glm::vec2 size(ui->Screen().Size());
            // Worked out anew for each check, so a changed safe area or screen size is followed.
            unsafeAreaRects = UnsafeAreas(ui->Screen().SafeArea(), size);
            found = FindOverlap(unsafeAreaRects);
        }
        engine::UiNode* node = ElementNode(*this);
        if (found && node) {
            engine::Log::Info(
                std::string(Tag) + " " + name + (cutouts ? " is on notch" : " is out of safeArea"), name);
            const glm::vec2 target =
                defaultAnchoredPostion + BestMove(node->LayoutRect(), *found, directions, additionalOffset);
            // Fixed before the slide, so the steps run evenly along one line instead of starting
            // from the last step.
            const glm::vec2 from = node->Rect().anchoredPosition;
            for (int i = 0; i < CorrectionFrames; ++i) {
                // Looked up again after each wait, because the node may have gone in the meantime.
                if (engine::UiNode* moving = ElementNode(*this)) {
                    // The steps run from 0/15 to 14/15 of the way; the exact target is written
                    // after the loop.
                    moving->Rect().anchoredPosition =
                        from + (target - from) * (static_cast<float>(i) / CorrectionFrames);
                }
                const bool stepped = co_await engine::NextFrame(token).NoThrow();
                if (!stepped) co_return;
            }
            if (engine::UiNode* placed = ElementNode(*this)) placed->Rect().anchoredPosition = target;
        }
        // Counted from the end of a slide, so a check that moved the element is followed by the
        // next one 15 frames later than usual.
        const bool waited = co_await engine::Delay(CheckPeriod, engine::TimeKind::Scaled, token).NoThrow();
        if (!waited) co_return;
    }
}

}  // namespace bw
