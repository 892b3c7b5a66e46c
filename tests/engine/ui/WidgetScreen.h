#pragma once

#include <string>

#include "engine/render/IRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"

namespace bw::engine::test {

// A fixed screen with every kind of widget, 450 x 800 pixels: the reference image and the driver tests
// both use it.
struct WidgetScreen {
    static constexpr glm::ivec2 Size{450, 800};

    SpriteLibrary sprites;
    TextStyleSheet styles;
    std::unique_ptr<UiRoot> root;
    Button* play = nullptr;
    Button* locked = nullptr;
    Toggle* sound = nullptr;
    Slider* volume = nullptr;
    ScrollRect* list = nullptr;
    Text* counter = nullptr;
    int clicks = 0;
    int lockedClicks = 0;
    std::vector<Subscription> subscriptions;

    explicit WidgetScreen(IRenderer& renderer);
};

}  // namespace bw::engine::test
