/*
 * Plays the patient's summary on the shipped screens with the real camera: a tap on a body opens
 * it, the camera follows and zooms in, and closing it or discharging the patient lets the camera
 * go. SetUp admits two patients and stores the camera's state, which the tests compare with after
 * the screen is gone. Frames are run between steps because the camera and the screens move over
 * time.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "scene/CameraController.h"
#include "ui/clinic/units/UnitScreensFixture.h"
#include "ui/modals/CanvasModal.h"

namespace bw {
namespace {

// The shipped summary over the first clinic's patients and its real camera: tapped, stepped and closed as
// the player does it.
class UnitScreensTest : public test::UnitScreensFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) patients.push_back(Admit("Guest"));
        for (UnitView* patient : patients) ASSERT_NE(patient, nullptr) << Errors();
        frames.RunFor(1);
        // Taken after a second of settling and before a tap, so it holds the player's own view,
        // the one whose zoom must come back.
        before = {Camera().Position(), Camera().Size()};
    }

    std::vector<UnitView*> patients;
    CameraController::State before;
};

// With two patients, the first step goes from 0 to 1 and the second wraps back to 0. Summary is
// asked again after each step, since a pointer from before it may belong to a screen that was
// replaced.
TEST_F(UnitScreensTest, ATappedPatientIsSteppedThroughFollowedByTheCameraAndClosed) {
    TapBody(*patients[0]);
    ASSERT_NE(Summary(), nullptr) << Errors();
    EXPECT_EQ(Summary()->Shown(), patients[0]);
    frames.RunFor(1);
    EXPECT_TRUE(Camera().IsFollow());
    EXPECT_TRUE(Camera().HasTarget(patients[0]->Object()));
    EXPECT_NE(Camera().Size(), before.size) << "the camera frames the patient";
    EXPECT_NE(Summary()->Selection(), nullptr) << "the marker stands by the body";

    ASSERT_TRUE(Tap("Next"));
    frames.RunFor(1);
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(Summary()->Shown(), patients[1]);
    EXPECT_TRUE(Camera().HasTarget(patients[1]->Object()));
    ASSERT_TRUE(Tap("Next"));
    frames.RunFor(1);
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(Summary()->Shown(), patients[0]) << "the last wraps to the first";

    ASSERT_TRUE(Tap("Collection"));
    frames.RunFor(1);
    ASSERT_NE(Top<UnitsSpecialModal>(), nullptr) << "the collection opens over the summary";
    // The collection lies on top of the stack, so back() hides it and leaves the summary below in
    // place for the close button.
    Modals().TypedStack().back()->Hide();
    frames.RunFor(1);

    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(2);
    EXPECT_EQ(Summary(), nullptr);
    EXPECT_FALSE(Camera().IsFollow());
    EXPECT_NEAR(Camera().Size(), before.size, 0.05f) << "the zoom comes back";
    EXPECT_EQ(Errors(), "");
}

TEST_F(UnitScreensTest, ADischargedPatientClosesItsSummaryAndTheCameraKeepsItsPlaceWithItsZoomBack) {
    TapBody(*patients[0]);
    ASSERT_NE(Summary(), nullptr) << Errors();
    frames.RunFor(2);
    // Taken once the camera has arrived, because the discharge must bring back the zoom alone: the
    // position is compared with this one and not with the one stored in SetUp.
    const glm::vec3 framed = Camera().Position();
    ASSERT_GT(glm::distance(framed, before.position), 0.5f) << "the camera went to the patient";

    Units().Unpersist(*patients[0]->Unit(), false);
    frames.RunFor(2);
    EXPECT_EQ(Summary(), nullptr);
    EXPECT_FALSE(Camera().IsFollow());
    EXPECT_NEAR(Camera().Size(), before.size, 0.05f);
    EXPECT_LT(glm::distance(Camera().Position(), framed), 0.05f) << "kept where it was";
}

// Checks both sides of the hiding: right after Hide the camera still follows, and two seconds
// later, with the screen gone, it is free and zoomed back.
TEST_F(UnitScreensTest, ADeferredReleaseFollowsThePatientWhileTheScreenHidesAndReleasesAfter) {
    TapBody(*patients[0]);
    UnitSummaryModal* summary = Summary();
    ASSERT_NE(summary, nullptr) << Errors();
    summary->SetDeferredReleaseCamera(true);
    frames.RunFor(1);
    auto* modal = summary->Object().GetComponent<CanvasModal>();
    modal->Hide();
    ASSERT_TRUE(modal->IsHiding());
    EXPECT_TRUE(Camera().IsFollow()) << "still following as the screen starts hiding";
    EXPECT_TRUE(Camera().HasTarget(patients[0]->Object()));
    frames.RunFor(2);
    EXPECT_EQ(Summary(), nullptr);
    EXPECT_FALSE(Camera().IsFollow()) << "released once hidden";
    EXPECT_NEAR(Camera().Size(), before.size, 0.05f);
}

}  // namespace
}  // namespace bw
