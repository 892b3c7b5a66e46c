/*
 * Pins how a chosen angle and constraint become a camera's vertical field of view. The first two
 * tests check the static conversions alone; the third runs the component beside a ViewportCamera
 * that records what is applied to it. There the aspect comes from the drawn camera's viewport,
 * CameraObservableAspect publishes it during a frame, and CameraFieldOfView answers by calling
 * SetFieldOfView.
 */
#include <gtest/gtest.h>

#include "ui/kit/KitWorld.h"
#include "ui/layout/CameraFieldOfView.h"
#include "ui/layout/CameraObservableAspect.h"
#include "ui/layout/IPerspectiveCamera.h"

using namespace bw;
using Constraint = CameraFieldOfView::Constraint;

namespace {

// A perspective camera over the drawn world's viewport, which is what would carry a field of view.
class ViewportCamera final : public engine::Component, public IPerspectiveCamera {
public:
    float Aspect() const override { return engine::DrawnWorld::Of(*this)->Camera().Aspect(); }
    float FieldOfView() const override { return fieldOfView; }
    void SetFieldOfView(float degrees) override {
        fieldOfView = degrees;
        ++applied;
    }

    float fieldOfView = 0;
    // Counts calls, not changes, so applying the same angle again would show too.
    int applied = 0;
};

TEST(CameraFieldOfView, HorizontalAngleBecomesTheVerticalThatShowsIt) {
    // tan(30°) / 2 = 0.2887, whose arctangent doubled is 32.2042 degrees; at aspect 1 both angles
    // are the same.
    EXPECT_NEAR(CameraFieldOfView::HorizontalAngleToVertical(60, 2), 32.2042f, 1e-3);
    EXPECT_NEAR(CameraFieldOfView::HorizontalAngleToVertical(60, 1), 60, 1e-4);
    EXPECT_NEAR(CameraFieldOfView::HorizontalAngleToVertical(90, 0.5f), 126.8699f, 1e-3);
}

TEST(CameraFieldOfView, ConstraintsPickTheAngle) {
    struct Case {
        Constraint constraint;
        float aspect;
        float vertical;
    };
    // Fit gives the larger of the plain angle and the converted one, Envelope the smaller: at
    // aspect 0.5 the converted angle is 98.2132, so Fit takes that and Envelope keeps 60.
    const Case cases[] = {
        {Constraint::Horizontal, 2, 32.2042f},
        {Constraint::Vertical, 2, 60},
        {Constraint::Fit, 2, 60},
        {Constraint::Fit, 0.5f, 98.2132f},
        {Constraint::Envelope, 2, 32.2042f},
        {Constraint::Envelope, 0.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        EXPECT_NEAR(CameraFieldOfView::VerticalFor(c.constraint, 60, c.aspect), c.vertical, 1e-3);
    }
}

TEST(CameraFieldOfView, AppliesOnEnablingOnEachSetAndOnEachAspectChange) {
    test::KitWorld kit;
    engine::SceneObject& object = kit.world.CreateObject("Camera");
    auto& camera = object.AddComponent<ViewportCamera>();
    auto& observable = object.AddComponent<CameraObservableAspect>();
    auto& fov = object.AddComponent<CameraFieldOfView>();
    EXPECT_EQ(observable.Camera(), &kit.drawn.Camera());
    // Enabled: the observable aspect is still 0, but the camera's own aspect (0.5) counts at once.
    EXPECT_NEAR(camera.fieldOfView, 98.2132f, 1e-3);
    kit.Frame();
    EXPECT_FLOAT_EQ(observable.Aspect().Value(), 0.5f);

    // The constraint is written first because SetAngle applies at once, with no frame in between;
    // under Vertical the 50 passes through unchanged.
    fov.constraint = Constraint::Vertical;
    fov.SetAngle(50);
    EXPECT_EQ(camera.fieldOfView, 50);

    fov.constraint = Constraint::Horizontal;
    kit.drawn.Camera().SetViewport({800, 400});
    kit.Frame();
    EXPECT_FLOAT_EQ(observable.Aspect().Value(), 2);
    EXPECT_NEAR(camera.fieldOfView, CameraFieldOfView::HorizontalAngleToVertical(50, 2), 1e-4);

    // A change under 1/4096 is no change; switched off, the component no longer follows.
    const int applied = camera.applied;
    // 16001 / 8000 = 2.000125, a step of 0.000125 against a limit of about 0.000244.
    kit.drawn.Camera().SetViewport({16001, 8000});
    kit.Frame();
    EXPECT_FLOAT_EQ(observable.Aspect().Value(), 2);
    EXPECT_EQ(camera.applied, applied);
    fov.SetEnabled(false);
    kit.drawn.Camera().SetViewport({400, 400});
    kit.Frame();
    EXPECT_FLOAT_EQ(observable.Aspect().Value(), 1);
    EXPECT_EQ(camera.applied, applied);
}

}  // namespace
