#pragma once

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/world/DrawnWorld.h"
#include "support/LoopFixture.h"
#include "ui/layout/RectGeometry.h"

namespace bw::test {

// A world with the UI kit's services on a manual clock: the UI root laid out late in every frame as the
// game's window does, the tween player, and the drawn world with its camera.
struct KitWorld : LoopFixture {
    engine::NullRenderer renderer{glm::ivec2(400, 800)};
    engine::UiRoot ui{renderer.Fonts()};
    engine::TweenManager tweens{loop};
    engine::World world{loop};
    engine::DrawnWorld drawn{world};
    engine::Subscription providedUi = world.Services().Provide(ui);
    engine::Subscription providedTweens = world.Services().Provide(tweens);
    engine::Subscription layout =
        loop.Add(engine::Phase::LateUpdate, [this] { ui.Update(loop.GetTime().UnscaledDelta()); });

    KitWorld() {
        ui.Screen().SetSize({400, 800});
        drawn.Camera().SetViewport({400, 800});
    }

    // A canvas object over the whole screen.
    engine::SceneObject& Canvas(const std::string& name = "Canvas") {
        engine::SceneObject& object = world.CreateObject(name);
        object.AddComponent<engine::UiCanvas>();
        return object;
    }
    // An element under `parent`, anchored at the parent's lower left, its pivot at its own lower left.
    engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                                 glm::vec2 size) {
        engine::SceneObject& object = world.CreateObject(name, &parent);
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return object;
    }
    static engine::UiNode& NodeOf(engine::SceneObject& object) {
        return engine::UiElement::Of(object)->Node();
    }
};

// The largest difference between two placements' eight numbers: a placement written into an element and
// read back passes through its anchored position and size.
inline float GeometryGap(const RectGeometry& a, const RectGeometry& b) {
    const glm::vec2 gaps[] = {glm::abs(a.anchorMin - b.anchorMin), glm::abs(a.anchorMax - b.anchorMax),
                              glm::abs(a.offsetMin - b.offsetMin), glm::abs(a.offsetMax - b.offsetMax)};
    float gap = 0;
    for (const glm::vec2& g : gaps) gap = std::max({gap, g.x, g.y});
    return gap;
}

}  // namespace bw::test
