/*
 * Tests how units of one location are given profiles and how the traits of those profiles run.
 * AllowProfile, or SetResearch in mode 1, opens profiles; Spawn draws one of the open rows that
 * fit the unit's group and makes its traits through the scope's couple factory; raising the clock
 * moves the traits on; Despawn ends them. The fakes supply no units by themselves and record the
 * wished intents, so the cases see the effects of their own calls only.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfilesFixture.h"
#include "engine/core/Random.h"
#include "engine/di/ContainerBuilder.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"

namespace bw {
namespace {

struct FakeUnit final : IProfileUnit {
    explicit FakeUnit(const UnitsGroup* group) : group(group) {}
    const UnitsGroup* Group() const override { return group; }
    const UnitsGroup* group;
};

struct Intents final : IIntentWisher {
    void Wish(const IProfileUnit& unit, const IntentId* intent) override {
        // Keeps the unit's address, which a case compares with its own unit to see who wished.
        wishes.emplace_back(&unit, intent);
    }
    std::vector<std::pair<const IProfileUnit*, const IntentId*>> wishes;
};

// No units of a location: the cases add and remove their units by hand.
struct NoUnits final : IManager<UnitController> {
    std::vector<UnitController*> Managed() const override { return {}; }
    Event<UnitController*>& OnAdded() override { return added; }
    Event<UnitController*>& OnRemoved() override { return removed; }
    Event<UnitController*> added;
    Event<UnitController*> removed;
};

class ProfilesControllerTest : public test::ProfilesFixture {
protected:
    using Grid = RemoteData::Table;

    void Rows(std::vector<std::vector<std::string>> rows) {
        Grid grid{{"Location", "Profile", "Group", "Module"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        profiles->Read(grid);
    }
    // Gives null both when the profile lacks the trait and when the trait's controller is not a T.
    // With ITraitController as T it is a plain lookup, good for comparing identities.
    template <class T>
    static T* TraitOf(ProfileController& profile, const TraitId* id) {
        for (const auto& trait : profile.CurrentTraits()) {
            if (trait->Info() && trait->Info()->Id() == id) return dynamic_cast<T*>(trait.get());
        }
        return nullptr;
    }
    static engine::TimeSpan Seconds(double s) { return engine::TimeSpan::FromSeconds(s); }
    // The location's scope as far as traits need it: the trait couple factory.
    static std::unique_ptr<engine::Container> TraitsScope() {
        // The couples have to be registered before the factory is added and the container built,
        // since traits are made from these couples later.
        TraitCouples::Register();
        engine::ContainerBuilder builder;
        CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(builder);
        return builder.Build("Town");
    }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ProfilesInfo> profiles = Profiles();
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    Event<engine::TimeSpan> clock;
    Intents intents;
    NoUnits units;
    std::unique_ptr<engine::Container> scope = TraitsScope();
    // Declared last because it takes the members above by reference: they are constructed before
    // it and destroyed after it.
    ProfilesController controller{Location("Town"), *profiles, keys, *scope, clock, intents, units};
};

TEST_F(ProfilesControllerTest, AUnitGetsAnAllowedRowOfItsGroupOrNone) {
    FakeUnit patient(Group("Guests"));
    ProfileController* profile = nullptr;
    EXPECT_EQ(controller.Spawn(patient), nullptr) << "nothing allowed";
    EXPECT_FALSE(controller.TryGet(patient, profile));

    controller.AllowProfile(Profile("Calm"), true);
    ProfileController* added = nullptr;
    controller.OnAdded.AddListener([&added](ProfileController& p) { added = &p; });
    ASSERT_NE(controller.Spawn(patient), nullptr);
    ASSERT_TRUE(controller.TryGet(patient, profile));
    EXPECT_EQ(profile, added);
    // The variable is passed to TryGet again later, so the pointer is kept here for the comparison
    // once the patient has left.
    ProfileController* patientProfile = profile;
    EXPECT_EQ(profile->Info().Id(), Profile("Calm"));
    EXPECT_TRUE(profile->HasTrait(Trait("Quiet")));
    EXPECT_EQ(profile->CurrentTraits().size(), 2u) << "Quiet and one of Pace and Loud";

    FakeUnit vip(Group("Vips"));
    controller.AllowProfile(Profile("Fear"), true);
    ASSERT_NE(controller.Spawn(vip), nullptr) << "Vips lie below Guests";
    FakeUnit chef(Group("Chefs"));
    EXPECT_EQ(controller.Spawn(chef), nullptr) << "no row offers staff a profile";

    controller.AllowProfile(Profile("Calm"), false);
    controller.AllowProfile(Profile("Fear"), false);
    // A new unit shows that nothing more is handed out. The patient keeps the profile it already
    // has, as its removal below proves.
    FakeUnit late(Group("Guests"));
    EXPECT_EQ(controller.Spawn(late), nullptr);

    ProfileController* removed = nullptr;
    controller.OnRemoved.AddListener([&removed](ProfileController& p) { removed = &p; });
    controller.Despawn(patient);
    EXPECT_EQ(removed, patientProfile);
    EXPECT_FALSE(controller.TryGet(patient, profile));
}

TEST_F(ProfilesControllerTest, InModeOneTheBuiltResearchesAreAllowed) {
    // The mode comes from the keys given to the constructor, so this case needs a controller of
    // its own beside the fixture's.
    RemoteBalanceKeysInfo modeOne(
        std::vector<KeyInfo>{KeyInfo(std::string(RemoteBalanceKeysInfo::LocationOpenTypeKey), "1")});
    ProfilesController permanent(Location("Town"), *profiles, modeOne, *scope, clock, intents, units);
    FakeUnit patient(Group("Guests"));
    permanent.AllowProfile(Profile("Calm"), true);
    EXPECT_EQ(permanent.Spawn(patient), nullptr) << "owned or available does not count in mode 1";
    // No progress is made towards the range of 0 to 10: a built module alone opens the profile,
    // long before the research is complete.
    ProfileResearchProgress research({0, 10}, {});
    research.SetModuleStatus(true);
    permanent.SetResearch(Profile("Calm"), research);
    ASSERT_NE(permanent.Spawn(patient), nullptr);
    research.SetModuleStatus(false);
    // Handing the research in again without its module closes the profile to units that come
    // later.
    permanent.SetResearch(Profile("Calm"), research);
    FakeUnit next(Group("Guests"));
    EXPECT_EQ(permanent.Spawn(next), nullptr);
}

// With a seeded generator the draw is one uniform index over the kept rows, in table order; a profile with
// two kept rows comes twice as often.
TEST_F(ProfilesControllerTest, TheDrawIsUniformOverTheKeptRows) {
    // Vips lie below Guests, so a vip fits all three rows, and two of the three are Calm's.
    Rows({{"Town", "Calm", "Guests", ""}, {"Town", "Fear", "Guests", ""}, {"Town", "Calm", "Vips", ""}});
    controller.AllowProfile(Profile("Calm"), true);
    controller.AllowProfile(Profile("Fear"), true);
    FakeUnit vip(Group("Vips"));
    // These are addresses of the records in the table, so the rows must not be read again while
    // they are in use.
    const std::vector<const ProfileInfo*> rows = {
        &profiles->RemoteProfiles()[0], &profiles->RemoteProfiles()[1], &profiles->RemoteProfiles()[2]};
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine::Random::Seed(seed);
        const int index = engine::Random::Range(0, 3);
        // The same seed is set twice: first to foresee the index, then to let Spawn draw it. This
        // holds only while the row's index is the first number Spawn takes from the generator; the
        // numbers drawn for traits have to come after it.
        engine::Random::Seed(seed);
        ProfileController* profile = controller.Spawn(vip);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(&profile->Info(), rows[static_cast<size_t>(index)]) << "seed " << seed;
    }
    std::map<const ProfileId*, int> counts;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) ++counts[controller.Spawn(vip)->Info().Id()];
    // Two rows of three give 3000 * 2 / 3 = 2000 expected draws, with 3000 / 20 = 150 allowed
    // either way. That is more than five standard deviations of about 26, and still far from the
    // 1500 of an even split between the two profiles.
    EXPECT_NEAR(counts[Profile("Calm")], Draws * 2 / 3, Draws / 20);
}

TEST_F(ProfilesControllerTest, AChangeTraitActsOncePerTickAndRedrawsTheOtherTraits) {
    controller.AllowProfile(Profile("Fear"), true);
    FakeUnit patient(Group("Vips"));
    ProfileController* profile = controller.Spawn(patient);
    ASSERT_NE(profile, nullptr);
    auto* swing = TraitOf<ChangeTraitController>(*profile, Trait("Swing"));
    ASSERT_NE(swing, nullptr);
    EXPECT_LE(swing->Clock().WaitingTime(), Seconds(60)) << "a start within the period";
    // Held, so that the new controller cannot take the old one's freed address.
    std::shared_ptr<ITraitController> oldShake;
    for (const auto& trait : profile->CurrentTraits())
        if (trait->Info() && trait->Info()->Id() == Trait("Shake")) oldShake = trait;
    ASSERT_NE(oldShake, nullptr);
    int acts = 0;
    int changes = 0;
    swing->OnChanged.AddListener([&acts] { ++acts; });
    profile->OnTraitsChanged.AddListener([&changes](const ProfileController&) { ++changes; });

    // The start is drawn at random, so it is fixed here. With a period of 60 seconds, 50 + 5 = 55
    // does not act yet.
    swing->Clock().SetWaitingTime(Seconds(50));
    clock.Raise(Seconds(5));
    EXPECT_EQ(acts, 0);
    clock.Raise(Seconds(130));
    EXPECT_EQ(acts, 1) << "once per tick";
    // 55 + 130 = 185 seconds have gathered, and one act takes off a single period: 185 - 60 = 125.
    EXPECT_EQ(swing->Clock().WaitingTime(), Seconds(125));
    EXPECT_EQ(changes, 2) << "once for the removal, once for the addition";
    EXPECT_EQ(profile->CurrentTraits().size(), 3u) << "itself and a new Shake and Loud";
    // The acting trait is kept while the others are removed, and the new ones are added behind it.
    EXPECT_EQ(profile->CurrentTraits()[0]->Info()->Id(), Trait("Swing"));
    EXPECT_NE(TraitOf<ITraitController>(*profile, Trait("Shake")), oldShake.get()) << "a new controller";
    // Ticks of no length only work off the backlog: 125 becomes 65, then 5, and the third finds
    // less than a period. Together with the act above that makes three.
    clock.Raise(Seconds(0));
    clock.Raise(Seconds(0));
    clock.Raise(Seconds(0));
    EXPECT_EQ(acts, 3) << "the backlog acts once per tick until less than a period is left";
    EXPECT_EQ(swing->Clock().WaitingTime(), Seconds(5));
}

TEST_F(ProfilesControllerTest, APeriodicTraitWishesItsIntentUntilItsUnitLeaves) {
    Rows({{"Town", "Calm", "Guests", ""}});
    controller.AllowProfile(Profile("Calm"), true);
    FakeUnit patient(Group("Guests"));
    ProfileController* profile = nullptr;
    // Calm draws either Pace or Loud, so the unit is spawned again until Pace comes up. The limit
    // keeps the case from running forever if it never does.
    for (int i = 0; i < 100 && !(profile && profile->HasTrait(Trait("Pace"))); ++i)
        profile = controller.Spawn(patient);
    ASSERT_TRUE(profile && profile->HasTrait(Trait("Pace")));
    // Starts the wait from 0 in place of the random start, so that the 60 seconds below bring
    // exactly one wish.
    TraitOf<PeriodicIntentTraitController>(*profile, Trait("Pace"))->Clock().SetWaitingTime(Seconds(0));
    clock.Raise(Seconds(60));
    ASSERT_EQ(intents.wishes.size(), 1u);
    EXPECT_EQ(intents.wishes[0].first, &patient);
    EXPECT_EQ(intents.wishes[0].second->Name(), "Walk");

    controller.Despawn(patient);
    // Ten times the span that brought a wish before, so a trait still listening to the clock would
    // show.
    clock.Raise(Seconds(600));
    EXPECT_EQ(intents.wishes.size(), 1u) << "the trait ended with its unit";
}

}  // namespace
}  // namespace bw
