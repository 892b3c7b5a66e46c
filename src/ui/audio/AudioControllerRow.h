#pragma once

namespace bw {

class ControllerInstallers;

// The sound's row of the controller scope: the AudioController among the scope's own objects, for every
// component that plays sounds. A scope without one registers nothing here.
class AudioControllerRow {
public:
    static constexpr int Row = 10;

    static void Add(ControllerInstallers& installers);
};

}  // namespace bw
