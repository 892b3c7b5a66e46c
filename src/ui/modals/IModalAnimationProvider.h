#pragma once

namespace bw {

// A component that plays a screen's hide animation.
class IModalAnimationProvider {
public:
    virtual ~IModalAnimationProvider() = default;
    // Starts the hide animation; its length in seconds.
    virtual float Hide() = 0;
};

}  // namespace bw
