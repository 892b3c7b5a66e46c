#include <gtest/gtest.h>

#include "core/trade/TradeButton.h"
#include "data/params/ParamIds.h"
#include "engine/ui/Text.h"
#include "ui/clinic/ConstructionOverlay.h"
#include "ui/clinic/ModuleOverlays.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/layout/ElementNode.h"

using namespace bw;

namespace {

class ModuleOverlaysTest : public test::RoomScreensFixture {
protected:
    ModuleOverlays& Layer() {
        ModuleOverlays* layer = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!layer) layer = root->GetComponentInChildren<ModuleOverlays>();
        return *layer;
    }
    std::vector<ConstructionOverlay*> Constructions() {
        std::vector<ConstructionOverlay*> found;
        for (engine::SceneObject* child : Layer().Object().Children()) {
            if (auto* overlay = child->GetComponent<ConstructionOverlay>(); overlay && !child->IsDestroying())
                found.push_back(overlay);
        }
        return found;
    }
};

TEST_F(ModuleOverlaysTest, ABuildStartedGetsAConstructionOverlayThatTimesItAndGoesWhenItIsDone) {
    EXPECT_TRUE(Constructions().empty()) << "nothing is being built";
    ModuleView& laundry = Module("Laundry");
    ModuleController& room = *laundry.Module();
    Money().SetValue(100000);
    laundry.OnTap();
    frames.Frame();
    ASSERT_TRUE(Tap("BuildButton")) << Errors();
    ASSERT_TRUE(room.IsUpgrading());
    frames.Frame();
    ASSERT_EQ(Constructions().size(), 1u);
    ConstructionOverlay& overlay = *Constructions().front();
    room.UpgradeDurationRemain().SetValue(3723);
    frames.Frame();
    EXPECT_EQ(ElementNode(*overlay.Object().Find("Time"))->GetComponent<engine::Text>()->PlainText(),
              "01:02:03");
    EXPECT_EQ(ElementNode(*overlay.Object().Find("Title"))->GetComponent<engine::Text>()->PlainText(),
              "Laundry");
    EXPECT_EQ(ConstructionOverlay::FormatRemaining(((24 + 2) * 60 + 3) * 60 + 4), "1:02:03:04");

    room.UpgradeDurationRemain().SetValue(0);
    frames.Frame();
    frames.Frame();
    EXPECT_TRUE(Constructions().empty()) << "done: the overlay removed itself";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
