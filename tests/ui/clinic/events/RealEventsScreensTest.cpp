// The HUD's real events over the first clinic, with a test event moved by the player's first launch: the
// entry's announcement, start and travel, the way back from inside the event location and the screen of
// its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "ui/clinic/events/RealEventEndedModal.h"
#include "ui/clinic/events/RealEventsFixture.h"

namespace bw {
namespace {

using Look = RealEventView::Look;

class RealEventsScreensTest : public test::RealEventsFixture {
protected:
    bool Shown(const RealEventView& entry, const char* part) {
        engine::SceneObject* object = entry.Object().Find(part);
        return object && object->ActiveInHierarchy();
    }
    std::string Sprite(const RealEventView& entry) {
        return entry.icon.Get() ? entry.icon.Get()->sprite : std::string("(none)");
    }
};

// The countdown's two parts, each number followed directly by its unit word.
TEST_F(RealEventsScreensTest, TheCountdownShowsItsTwoLargestParts) {
    StartGeneral("key\tEnglish\ndays\td\nhours\th\nminutes\tm\nseconds\ts\n");
    struct Case {
        engine::TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {engine::TimeSpan(2, 23, 0, 0), "2d 23h"}, {engine::TimeSpan(2, 0, 59, 59), "2d 0h"},
        {engine::TimeSpan(0, 5, 3, 20), "5h 3m"},  {engine::TimeSpan(0, 0, 59, 5), "59m 5s"},
        {engine::TimeSpan(0, 0, 0, 7), "0m 7s"},   {engine::TimeSpan(0, 0, 0, -30), "0m 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(RealEventView::TimeText(c.span), c.text) << c.text;
}

// Four days ahead the event has no entry; under three days it is announced with its countdown; at its
// start the entry turns to the running look with the badge, and the first of two travels owns the event
// location and reports its first stage, both going there.
TEST_F(RealEventsScreensTest, AnAnnouncedEventStartsAndItsFirstTravelOwnsTheLocationOnce) {
    StartEvents(3 * Day - 4 * Day);
    Check();
    EXPECT_TRUE(Area().EventViews().empty()) << "four days ahead";

    FirstLaunchAgo(3 * Day - (2 * Day + 23 * 3600 + 1800));
    Check();
    RealEventView* entry = Entry();
    ASSERT_NE(entry, nullptr) << Errors();
    EXPECT_EQ(entry->AppliedLook(), Look::Announcement);
    EXPECT_EQ(Read(*entry, "Title"), "Midsummer fair");
    EXPECT_EQ(Read(*entry, "Timer"), "Starts in 2d 23h");
    EXPECT_EQ(Sprite(*entry), "icon_research") << "the configured icon";
    EXPECT_FALSE(Shown(*entry, "Badge"));

    FirstLaunchAgo(3 * Day);
    Check();
    ASSERT_EQ(Entry(), entry) << "the same entry";
    EXPECT_EQ(entry->AppliedLook(), Look::Active);
    EXPECT_TRUE(Shown(*entry, "Badge")) << "not visited yet";
    EXPECT_EQ(Read(*entry, "Timer").rfind("Ends in 2d 23h", 0), 0u) << Read(*entry, "Timer");

    ASSERT_TRUE(TapEntry(*entry));
    ASSERT_TRUE(TapEntry(*entry));
    EXPECT_TRUE(locationsController->IsOwned(Location("HypnotherapyGame")));
    EXPECT_EQ(Current(), Location("HypnotherapyGame"));
    EXPECT_EQ(kept.events, (std::vector<std::string>{"event_stage_complete stage=0"}));

    // The area goes with its entry while the schedule goes on counting.
    world.Destroy(Area().Object());
    frames.RunFor(2.5, 0.1);
    EXPECT_EQ(Errors(), "");
}

// Inside the running event's location the entry leads back to the clinic the player left last, not to
// the first one; at the event's end there, the entry goes and the ended screen leads to the first clinic.
TEST_F(RealEventsScreensTest, InsideTheEventTheEntryReturnsAndItsEndLeadsToTheFirstClinic) {
    StartEvents(6 * Day - 3, [this] {
        locationsController->Own(Location("HillsideSanatorium"));
        locationsController->Own(Location("HypnotherapyGame"));
        ASSERT_TRUE(locationsController->TrySetLocation(Location("HypnotherapyGame")));
    });
    Owned("TownClinic").Slot().Absence().CheckTime.SetValue(time.Now().AddSeconds(-7200));
    Owned("HillsideSanatorium").Slot().Absence().CheckTime.SetValue(time.Now().AddSeconds(-3600));
    RealEventView* entry = Entry();
    ASSERT_NE(entry, nullptr) << Errors();
    EXPECT_EQ(entry->AppliedLook(), Look::Launch);
    EXPECT_EQ(Read(*entry, "Title"), "Back to the clinic");
    EXPECT_EQ(Read(*entry, "Timer").find("Ends"), std::string::npos) << "the time alone";
    EXPECT_FALSE(Shown(*entry, "Badge"));
    ASSERT_TRUE(TapEntry(*entry));
    EXPECT_EQ(Current(), Location("HillsideSanatorium")) << "left last";

    // Back inside until the event ends.
    ASSERT_TRUE(locationsController->TrySetLocation(Location("HypnotherapyGame")));
    frames.RunFor(4, 0.1);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_FALSE(locationsController->IsOwned(Location("HypnotherapyGame")));
    auto* ended = Screen<RealEventEndedModal>();
    ASSERT_NE(ended, nullptr) << Errors();
    EXPECT_EQ(Read(*ended, "Panel/Title"), "The event is over");
    ASSERT_TRUE(TapPart(*ended, "Panel/Return"));
    frames.RunFor(1, 0.1);
    EXPECT_EQ(Current(), Location("TownClinic")) << "the first clinic owned";
    EXPECT_EQ(Screen<RealEventEndedModal>(), nullptr);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
