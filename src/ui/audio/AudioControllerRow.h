#pragma once

namespace bw {

class ControllerInstallers;

// The sound's row of the controller scope: the AudioController among the scope's own objects, for every
// component that plays sounds, and the FocusedApplicationAudioListener there set to listen to the ads
// service once the scope is built. A scope without them registers nothing here.
class AudioControllerRow {
public:
    static constexpr int Row = 10;

    static void Add(ControllerInstallers& installers);
};

}  // namespace bw
