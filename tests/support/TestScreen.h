#pragma once

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/IRenderer.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"

namespace bw::test {

// A screen of a given size (drawing the pictures of `sprites`, when given) with the headless driver that
// taps it as a player would.
struct TestScreen {
    TestScreen(engine::IRenderer& renderer, glm::ivec2 size, const engine::SpriteLibrary* sprites = nullptr)
        : ui(renderer.Fonts(), sprites) {
        ui.Screen().SetSize(size);
    }

    engine::UiRoot ui;
    engine::ScriptedInputSource script;
    engine::Input input{script};
    engine::UiEventSystem events{ui, input};
    engine::UiDriver driver{ui, input, script};
};

}  // namespace bw::test
