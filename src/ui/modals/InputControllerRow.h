#pragma once

namespace bw {

class ControllerInstallers;

namespace engine {
class Input;
}

// The back key's row of the controller scope: the InputController over the window's input.
class InputControllerRow {
public:
    static constexpr int Row = 16;

    static void Add(ControllerInstallers& installers, engine::Input& input);
};

}  // namespace bw
