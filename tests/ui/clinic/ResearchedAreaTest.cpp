/*
 * Follows finished research areas from the controller's event to the pop-up that presents their
 * rooms. The fixture registers the research data, timers and controller in the clinic's container,
 * and the test then raises the finish event itself, so no research has to run. The offer collects
 * the areas, GetData hands them over to the modal, and each tap on Watch moves on to the next room
 * until the pop-up closes.
 */
#include <gtest/gtest.h>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchGroups.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "data/research/ResearchesSlot.h"
#include "engine/ui/Text.h"
#include "logic/research/ResearchTimers.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/ResearchedAreasUI.h"
#include "ui/clinic/ResearchedModuleModal.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/layout/ElementNode.h"
#include "ui/shop/ModalData.h"

using namespace bw;

namespace {

// The first clinic's scene with its researches: finished areas are collected for the pop-up, which
// presents each room in turn.
// The saved researches, made before the fixture loads the scene that uses them.
struct ResearchRecords {
    ResearchesSlot researchesSlot;
    RemoteBalanceKeysInfo keys;
};

// Base classes are constructed in the order they are listed, so ResearchRecords has to stay first.
// Swapped, the callback given to RoomScreensFixture could register records that do not exist yet.
// They are also destroyed after the fixture that uses them.
class ResearchedAreaTest : protected ResearchRecords, public test::RoomScreensFixture {
protected:
    ResearchedAreaTest()
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              builder
                  .Register<ResearchesInfo>([this](engine::Container&) {
                      return assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
                  })
                  .AsSelf();
              builder.RegisterInstance(researchesSlot);
              builder.RegisterInstance(keys);
              // The fixture's clock is the one that both the timers and the controller resolve, so
              // they agree on the time.
              builder.RegisterInstance(time);
              builder
                  .Register<ResearchTimers>([](engine::Container& c) {
                      return std::make_shared<ResearchTimers>(c.Resolve<ResearchesInfo>(),
                                                              c.Resolve<TimeController>());
                  })
                  .AsSelf();
              builder
                  .Register<ResearchesController>([](engine::Container& c) {
                      return std::make_shared<ResearchesController>(
                          c.Resolve<ResearchesInfo>(), c.Resolve<ResearchesSlot>(),
                          c.Resolve<LocationController>(), c.Resolve<TimeController>(), c,
                          c.Resolve<RemoteBalanceKeysInfo>(), c.Resolve<ResearchTimers>());
                  })
                  .AsSelf();
          }) {}
    // Searches the scene's roots in turn and keeps the first match. The scene must contain the
    // component, as the result is returned by reference.
    ResearchedAreasUI& Offer() {
        ResearchedAreasUI* offer = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!offer) offer = root->GetComponentInChildren<ResearchedAreasUI>();
        return *offer;
    }
    ResearchesController& Researches() {
        return shown->Scope().GetContainer()->Resolve<ResearchesController>();
    }
    static std::string Read(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    const ResearchesInfo& Info() { return shown->Scope().GetContainer()->Resolve<ResearchesInfo>(); }
};

TEST_F(ResearchedAreaTest, TwoFinishedAreasArePresentedInFinishOrderWithTheLastAreasTeasers) {
    const ResearchGroup* areas = nullptr;
    ASSERT_TRUE(ResearchGroups::TryGet("Areas", areas));
    const ResearchId* deepTherapy = nullptr;
    ASSERT_TRUE(ResearchIds::TryGet("DeepTherapy", deepTherapy));
    // An area of this clinic's pharmacy, then the shipped family visits, whose teaser is the visiting room.
    ModuleResearchInfo pharmacy(shown->Location().Id(), deepTherapy, areas,
                                ModuleDescriptor(Module("Pharmacy").Module()->Info().Module(), 0), 600);
    ResearchesInfo::Record visits;
    const ResearchId* visitsId = nullptr;
    ASSERT_TRUE(ResearchIds::TryGet("FamilyVisits", visitsId));
    ASSERT_TRUE(Info().TryGet(visitsId, visits));
    ResearchedAreasUI& offer = Offer();
    // The order of these two calls is the finish order the pop-up must keep: Pharmacy first, then
    // the visiting room.
    Researches().OnResearchFinished().Raise(pharmacy);
    Researches().OnResearchFinished().Raise(*visits);
    ASSERT_EQ(offer.CollectedCount(), 2u);
    const OfferInfo* info = nullptr;
    EXPECT_FALSE(offer.TryGet(info)) << "rooms wait, but this scope has no remote record of the offer";

    // Taking the data also empties the collection, from two areas to none, so it is called once
    // and its result is kept for the pop-up.
    ModalData data = offer.GetData();
    EXPECT_EQ(offer.CollectedCount(), 0u) << "handed to the pop-up";
    ASSERT_NE(data.Info(), nullptr);
    auto* popup = dynamic_cast<ResearchedModuleModal*>(
        Modals().Show(*data.Info(), ModalComponentType::Of<ResearchedModuleModal>(), data.Arg()));
    ASSERT_NE(popup, nullptr) << Errors();
    frames.Frame();
    // The front of the stack is the HUD, under the pop-up; it is inactive for as long as the
    // pop-up shows.
    EXPECT_FALSE(Modals().TypedStack().front()->Object().ActiveSelf()) << "the HUD hides";
    EXPECT_EQ(Read(*popup, "Panel/Title"), "Pharmacy");
    // The teaser already belongs to the family visits although the title still names the pharmacy:
    // teasers come from the last area and not from the room on show.
    EXPECT_NE(Read(*popup, "Panel/Teasers/ResearchTeaser").find("Visiting room"), std::string::npos);
    ASSERT_TRUE(Tap("Watch"));
    // The switch to the next room takes some time, so the title is read only after 1.2 s of
    // frames.
    frames.RunFor(1.2, 0.1);
    EXPECT_EQ(Read(*popup, "Panel/Title"), "Visiting room");
    // No room is left after the second one, so this tap ends the presentation instead of advancing
    // it.
    ASSERT_TRUE(Tap("Watch"));
    frames.RunFor(2, 0.1);
    EXPECT_EQ(Top<ResearchedModuleModal>(), nullptr) << "done: the pop-up hid itself";
    EXPECT_TRUE(Modals().TypedStack().front()->Object().ActiveSelf()) << "the HUD is back";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
