/*
 * Converts the configured angle into the vertical one the camera takes. Apply does the work and
 * reads the aspect from the camera itself; the CameraObservableAspect is just the trigger, and its
 * published value is ignored. Without that component OnEnable does nothing, while SetAngle still
 * applies.
 */
#include "ui/layout/CameraFieldOfView.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/objects/SceneObject.h"
#include "ui/layout/CameraObservableAspect.h"
#include "ui/layout/IPerspectiveCamera.h"

namespace bw {

void CameraFieldOfView::Fields(engine::FieldVisitor& v) {
    v("Constraint", constraint);
    v("Angle", angle);
}

float CameraFieldOfView::HorizontalAngleToVertical(float horizontalDegrees, float aspect) {
    // Half angles: the tangent of half the view spans half the width, which is aspect times half the height.
    const float halfHorizontal = glm::radians(horizontalDegrees) / 2;
    // 90 degrees at aspect 2: tan 45 is 1, halved to 0.5, whose arctangent is about 26.6, so the
    // result is about 53.1.
    return glm::degrees(2 * std::atan(std::tan(halfHorizontal) / aspect));
}

float CameraFieldOfView::VerticalFor(Constraint c, float degrees, float aspect) {
    switch (c) {
        case Constraint::Horizontal:
            return HorizontalAngleToVertical(degrees, aspect);
        case Constraint::Vertical:
            return degrees;
        case Constraint::Fit:
            // An aspect above 1 makes the converted angle the smaller one: 60 at aspect 2 converts
            // to about 32.2, so Fit gives 60 and Envelope 32.2. Below 1 they swap.
            return std::max(degrees, HorizontalAngleToVertical(degrees, aspect));
        case Constraint::Envelope:
            return std::min(degrees, HorizontalAngleToVertical(degrees, aspect));
    }
    return degrees;
}

IPerspectiveCamera* CameraFieldOfView::Camera() const {
    return Object().GetComponent<IPerspectiveCamera>();
}

void CameraFieldOfView::SetAngle(float degrees) {
    angle = degrees;
    Apply();
}

void CameraFieldOfView::Apply() {
    IPerspectiveCamera* camera = Camera();
    if (!camera) return;
    const float aspect = camera->Aspect();
    // Written as a negation so that a NaN aspect is turned away along with zero and negative ones;
    // the old field of view then stays.
    if (!(aspect > 0)) return;
    camera->SetFieldOfView(VerticalFor(constraint, angle, aspect));
}

void CameraFieldOfView::OnEnable() {
    auto* observable = Object().GetComponent<CameraObservableAspect>();
    if (!observable) return;
    aspectChanged = observable->Aspect().OnChanged().Subscribe([this](const float&) { Apply(); });
    Apply();
}

void CameraFieldOfView::OnDisable() {
    // The callback holds this component's address, so it must not outlast the enabled time.
    aspectChanged.Reset();
}

}  // namespace bw
