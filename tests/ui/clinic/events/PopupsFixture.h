/*
 * Builds the first clinic's scene with the research and offer services that the pop-ups need, and
 * gives tests short ways to own rooms, find offers and show their pop-ups. Records are constructed
 * first, then registered in the container while the base fixture is set up, and the services
 * resolve them from there. A test makes an offer collect something, takes its data with GetData
 * and passes that to Show, or lets frames run until the pipeline opens the pop-up itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "data/research/ResearchesSlot.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/ui/Text.h"
#include "logic/research/ResearchTimers.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/layout/ElementNode.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersModalInfo.h"

namespace bw::test {

// The saved researches and the remote keys, made before the fixture loads the scene that uses them.
struct PopupRecords {
    // These live in a base class because bases are constructed in the order they are listed, and
    // before any member of the fixture. As plain members they would not exist yet when the
    // registration callback uses them.
    ResearchesSlot researchesSlot;
    OffersSlot offersSlot;
    // The values are strings, as remote keys are. "kitchen_popup" at 0 keeps the kitchen out of
    // the building pop-up, and the idle test runs for 40 to get past the interval of 30.
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{{"talents_mode", "1"},
                                                    {"kitchen_popup", "0"},
                                                    {"offers_inactivity_interval", "30"},
                                                    {"global_offers_min_interval", "1"}}};
};

// The first clinic's scene with its researches and the shipped offer pipeline under the shipped remote
// records of the offers; the pop-ups' offers are also asked as the pipeline would, and the pop-ups shown
// with what they hand over.
class PopupsFixture : protected PopupRecords, public RoomScreensFixture {
protected:
    explicit PopupsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : RoomScreensFixture(std::move(window), [this](engine::ContainerBuilder& builder) {
              builder
                  .Register<ResearchesInfo>([this](engine::Container&) {
                      return assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
                  })
                  .AsSelf();
              builder.RegisterInstance(researchesSlot);
              // The shipped remote records of the offers.
              builder
                  .Register<RemoteOffersInfo>([this](engine::Container&) {
                      return assets.Load<RemoteOffersInfo>("Game/Data/Shop/RemoteOffersInfo");
                  })
                  .AsSelf();
              // Tests read the recorded impressions back from this same slot after a pop-up
              // closes.
              builder.RegisterInstance(offersSlot);
              builder
                  .Register<OffersModalInfo>([this](engine::Container&) {
                      return assets.Load<OffersModalInfo>("Game/UI/OffersModalInfo");
                  })
                  .AsSelf();
              builder.RegisterInstance(keys);
              builder.RegisterInstance(time);
              builder
                  .Register<ResearchTimers>([](engine::Container& c) {
                      return std::make_shared<ResearchTimers>(c.Resolve<ResearchesInfo>(),
                                                              c.Resolve<TimeController>());
                  })
                  .AsSelf();
              builder
                  .Register<ResearchesController>([](engine::Container& c) {
                      // The location controller is not registered in this callback, so it has to
                      // be registered elsewhere for the resolve to succeed.
                      return std::make_shared<ResearchesController>(
                          c.Resolve<ResearchesInfo>(), c.Resolve<ResearchesSlot>(),
                          c.Resolve<LocationController>(), c.Resolve<TimeController>(), c,
                          c.Resolve<RemoteBalanceKeysInfo>(), c.Resolve<ResearchTimers>());
                  })
                  .AsSelf();
          }) {}

    // Searches the scene's roots in order and keeps the first match. The scene has to hold a T, as
    // the result is returned by reference.
    template <class T>
    T& Offer() {
        T* offer = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!offer) offer = root->GetComponentInChildren<T>();
        return *offer;
    }
    // Shows the pop-up directly, without waiting for the pipeline. The result is null when the
    // data has no info or the modal shown is not a T; otherwise the pop-up has already had one
    // frame.
    template <class T>
    T* Show(const ModalData& data) {
        EXPECT_NE(data.Info(), nullptr);
        if (!data.Info()) return nullptr;
        auto* popup = dynamic_cast<T*>(Modals().Show(*data.Info(), ModalComponentType::Of<T>(), data.Arg()));
        frames.Frame();
        return popup;
    }
    // Sets the level directly, so no price or building time is involved. The order of the calls
    // matters: rooms owned one after the other appear in the pop-up in that order.
    void Own(const char* kind) {
        Module(kind).Module()->Level().SetValue(1);
        ASSERT_TRUE(Module(kind).Module()->IsOwned()) << kind;
    }
    // The cast to a reference throws std::bad_cast when the named research is not a talent, which
    // fails the test there.
    const TalentResearchInfo& Talent(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        ResearchesInfo::Record record;
        EXPECT_TRUE(Ui().Resolve<ResearchesInfo>().TryGet(id, record));
        return dynamic_cast<const TalentResearchInfo&>(*record);
    }
    // A missing object, element or text reads as "(none)", so a wrong path shows up in the failed
    // comparison and differs from an empty label.
    static std::string Read(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string("(none)");
    }
    // The HUD is the first entry of the modal stack, below the pop-ups, and stays in it while
    // hidden; its active flag tells the two states apart.
    bool HudShown() { return Modals().TypedStack().front()->Object().ActiveSelf(); }
};

}  // namespace bw::test
