#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

class IPerspectiveCamera;

// Keeps the vertical field of view of the perspective camera on its object right for the screen's
// aspect: the angle is horizontal, vertical, or the larger (fit) or smaller (envelope) of the two. It
// applies when the angle is set and whenever the object's CameraObservableAspect changes.
class CameraFieldOfView final : public engine::Component {
public:
    enum class Constraint { Horizontal = 0, Vertical = 1, Fit = 2, Envelope = 3 };

    Constraint constraint = Constraint::Horizontal;

    float Angle() const { return angle; }
    void SetAngle(float degrees);
    // The vertical field of view, in degrees, that shows a horizontal one at that aspect.
    static float HorizontalAngleToVertical(float horizontalDegrees, float aspect);
    // The vertical field of view for the constraint.
    static float VerticalFor(Constraint constraint, float angle, float aspect);
    void Apply();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IPerspectiveCamera* Camera() const;

    float angle = 60;
    engine::Subscription aspectChanged;
};

}  // namespace bw
