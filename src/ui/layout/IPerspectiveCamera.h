#pragma once

namespace bw {

// A camera with a perspective view, whose vertical field of view CameraFieldOfView keeps right. The one
// world camera of this game is orthographic (render/WorldCamera), so the shipped scenes carry none yet.
class IPerspectiveCamera {
public:
    virtual ~IPerspectiveCamera() = default;
    // Width over height.
    virtual float Aspect() const = 0;
    // Vertical, in degrees.
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
};

}  // namespace bw
