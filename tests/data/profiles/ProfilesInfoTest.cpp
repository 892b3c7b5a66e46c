/*
 * Checks how rows of a remote grid become the profile table, and what the table answers
 * afterwards. Some tests load the authored content and follow a row to its record, traits and
 * required module. Others shape their own grid through the fixture's helper to reach row orders
 * and broken cells that the content doesn't have. Row order carries meaning throughout: it decides
 * which rows belong to a location, which location offers a profile first and, among records, which
 * duplicate is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/profiles/ProfilesFixture.h"

namespace bw {
namespace {

// Adds a table builder and two id extractors to the profile fixture, so a case can state its rows
// and compare plain id lists in order.
class ProfilesInfoTest : public test::ProfilesFixture {
protected:
    using Grid = RemoteData::Table;
    using Ids = ITraitsEnumerator::TraitIds;

    // A table made in code over the fixture's records, so that rows can be shaped per case.
    std::shared_ptr<ProfilesInfo> TableOf(std::vector<std::vector<std::string>> rows) {
        // The first row stands for the header and gives no profile, so a case's own rows start at
        // row 1.
        Grid grid{{"Location", "Profile", "Group", "Module"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        // Both record lists are empty. Such tables serve cases about ids, groups and modules, not
        // about icons or traits, which come from records.
        return std::make_shared<ProfilesInfo>(ProfilesInfo::Profiles{}, ProfilesInfo::Traits{}, grid);
    }
    static std::vector<const ProfileId*> IdsOf(std::span<const ProfileInfo> rows) {
        std::vector<const ProfileId*> ids;
        for (const auto& row : rows) ids.push_back(row.Id());
        return ids;
    }
    // A location's rows come as a span of the table itself, while its unique profiles come as
    // pointers to rows, hence the second overload.
    static std::vector<const ProfileId*> IdsOf(const std::vector<const ProfileInfo*>& rows) {
        std::vector<const ProfileId*> ids;
        for (const auto* row : rows) ids.push_back(row->Id());
        return ids;
    }

    // Loaded with the fixture, before a test body asks for profiles, and held until the test ends.
    std::shared_ptr<ParamsInfo> params = Params();
};

TEST_F(ProfilesInfoTest, TheAuthoredTableLinksEveryRowWithItsRecordAndTraits) {
    auto profiles = Profiles();
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(profiles->IsReady());
    ASSERT_EQ(profiles->RemoteProfiles().size(), 4u) << "the header names no location and is dropped";

    const ProfileInfo* calm = nullptr;
    ASSERT_TRUE(profiles->TryGet(Location("Town"), Profile("Calm"), calm));
    EXPECT_EQ(calm->Group(), Group("Guests"));
    EXPECT_FALSE(calm->HasRequiredModule()) << "an empty cell requires none";
    EXPECT_FALSE(calm->HasRequirePatientsDischarged()) << "a parsed row has the range (0, 0)";
    EXPECT_EQ(calm->RequiredNumberDischargedPatients(), 0);
    EXPECT_EQ(calm->Icon(), "calm");
    EXPECT_EQ(calm->Avatar(), "calm_big");
    // With false the list holds what the tree could give, in tree order: Quiet, then both Pace and
    // Loud, although a profile takes only one of those two.
    EXPECT_EQ(calm->EnumerateTraitIds(false), (Ids{Trait("Quiet"), Trait("Pace"), Trait("Loud")}));

    const ProfileInfo* fear = nullptr;
    ASSERT_TRUE(profiles->TryGet(Location("Town"), Profile("Fear"), fear));
    // The number after the underscore counts from zero, so Bed_2 is index 2. A name without a
    // number, such as Room, means index 0.
    EXPECT_EQ(fear->RequiredModuleDescriptor(), ModuleDescriptor(Module("Bed"), 2)) << "the third bed";
    const ProfileInfo* hillCalm = nullptr;
    ASSERT_TRUE(profiles->TryGet(Location("Hill"), Profile("Calm"), hillCalm));
    EXPECT_EQ(hillCalm->RequiredModuleDescriptor(), ModuleDescriptor(Module("Room"), 0)) << "the first room";

    // Finds a profile by its id alone, in the first row that names it, whatever the location.
    const ProfileInfo* gloom = profiles->GetProfileFirstEntry(Profile("Gloom"));
    ASSERT_NE(gloom, nullptr);
    EXPECT_TRUE(gloom->EnumerateTraitIds(true).empty()) << "no tree, no trait";
    EXPECT_TRUE(gloom->EnumerateTraitIds(false).empty());

    const ITraitInfo* pace = nullptr;
    ASSERT_TRUE(profiles->TryGet(Trait("Pace"), pace));
    // Traits are handed out through their interface, so the cast shows that the content created
    // the intended class.
    const auto* periodic = dynamic_cast<const PeriodicIntentTraitInfo*>(pace);
    ASSERT_NE(periodic, nullptr);
    EXPECT_EQ(periodic->IntentId()->Name(), "Walk");
    EXPECT_EQ(periodic->ChangePeriod(), engine::TimeSpan::FromSeconds(60));
    const ITraitInfo* swing = nullptr;
    ASSERT_TRUE(profiles->TryGet(Trait("Swing"), swing));
    EXPECT_NE(dynamic_cast<const ChangeTraitInfo*>(swing), nullptr);
    EXPECT_EQ(Profile("Calm")->ToLocalizationId(), "profile_calm");
    EXPECT_EQ(Trait("Pace")->ToLocalizationDescriptionId(), "trait_pace_desc");
}

TEST_F(ProfilesInfoTest, ALocationsRowsAreItsFirstRunAndFirstEntriesCountOnce) {
    // The rows form three runs: two of Town, two of Hill and one more of Town. A location is given
    // as one span, which can cover only neighbouring rows, so the last row is out of reach for
    // Town's lookups.
    auto table = TableOf({{"Town", "Calm", "Guests", ""},
                          {"Town", "Fear", "Guests", ""},
                          {"Hill", "Calm", "Guests", ""},
                          {"Hill", "Gloom", "Guests", ""},
                          {"Town", "Gloom", "Guests", ""}});
    EXPECT_EQ(IdsOf(table->GetProfileInfos(Location("Town"))),
              (std::vector{Profile("Calm"), Profile("Fear")}))
        << "the Town row after the Hill rows is not seen";
    EXPECT_EQ(IdsOf(table->GetProfileInfos(Location("Hill"))),
              (std::vector{Profile("Calm"), Profile("Gloom")}));
    const ProfileInfo* row = nullptr;
    EXPECT_FALSE(table->TryGet(Location("Town"), Profile("Gloom"), row));
    // Asks twice, so that an answer kept from the first call has to match the computed one.
    for (int ask = 0; ask < 2; ++ask) {
        // A profile is unique to the location of its first row in the whole table. Gloom first
        // appears under Hill and counts there, even though a Town row follows.
        EXPECT_EQ(IdsOf(table->GetUniqueLocationProfiles(Location("Hill"))), std::vector{Profile("Gloom")})
            << "Calm is first offered by Town";
    }
    EXPECT_EQ(IdsOf(table->GetUniqueLocationProfiles(Location("Town"))),
              (std::vector{Profile("Calm"), Profile("Fear")}));

    auto empty = TableOf({{"Town", "Calm", "Guests", ""}});
    EXPECT_TRUE(empty->GetProfileInfos(Location("Hill")).empty());
    EXPECT_TRUE(empty->GetUniqueLocationProfiles(Location("Hill")).empty());
    // A location or profile without rows gives empty lists, false or null, never an error.
    EXPECT_FALSE(empty->TryGet(Location("Hill"), Profile("Calm"), row));
    EXPECT_EQ(empty->GetProfileFirstEntry(Profile("Fear")), nullptr);
}

TEST_F(ProfilesInfoTest, BadRowsAreLoggedOrDroppedAndTheTableStaysReady) {
    // Of these seven rows two survive: Fear, whose unknown module only leaves it without a
    // requirement, and the last, whose names differ in case. The short row is logged, while the
    // rows with an unknown location, profile or group and the row with one empty cell drop out
    // silently.
    auto table = TableOf({{"Town", "Calm"},
                          {"Nowhere", "Calm", "Guests", ""},
                          {"Town", "Nobody", "Guests", ""},
                          {"Town", "Calm", "Noone", ""},
                          {"Town", "Fear", "Guests", "Nothing_1"},
                          {""},
                          {"town", "gloom", "GUESTS", ""}});
    EXPECT_TRUE(table->IsReady());
    ASSERT_EQ(table->RemoteProfiles().size(), 2u);
    EXPECT_FALSE(table->RemoteProfiles()[0].HasRequiredModule()) << "a module that names nothing";
    EXPECT_EQ(table->RemoteProfiles()[1].Id(), Profile("Gloom")) << "names ignore case";
    ASSERT_EQ(log->Count(engine::LogLevel::Error), 1u)
        << "only the short row is an error; unknown names drop silently";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ProfilesInfo"));
    // Rows and cells are counted from zero with the header as row 0. The short row holds cells 0
    // and 1, so cell 2, the group, is the first one missing.
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error,
                      "Row 1 has 2 cells: cell " + RemoteData::GetTableAddress(1, 2) + " is missing"));
}

TEST_F(ProfilesInfoTest, ANewReadRelinksTheRowsAndDropsTheStaleCaches) {
    auto profiles = Profiles();
    // These two calls come first so that answers for the old rows may already be stored when the
    // new ones arrive.
    ASSERT_EQ(profiles->GetProfileInfos(Location("Town")).size(), 2u);
    ASSERT_EQ(profiles->GetUniqueLocationProfiles(Location("Hill")).size(), 1u);
    profiles->Read({{"Location", "Profile", "Group", "Module"},
                    {"Hill", "Fear", "Guests", ""},
                    {"Town", "Calm", "Guests", ""},
                    {"Town", "Gloom", "Guests", ""}});
    EXPECT_EQ(IdsOf(profiles->GetProfileInfos(Location("Town"))),
              (std::vector{Profile("Calm"), Profile("Gloom")}));
    // Hill's only unique profile was Gloom, and after the new read it is Fear, because Gloom now
    // first appears under Town. An answer kept from before would still say Gloom.
    EXPECT_EQ(IdsOf(profiles->GetUniqueLocationProfiles(Location("Hill"))), std::vector{Profile("Fear")});
    // The icon isn't in the cells. It can only come from the record, so the new rows must have
    // been joined to the records again.
    EXPECT_EQ(profiles->GetProfileInfos(Location("Town"))[0].Icon(), "calm") << "the new rows are linked";
}

TEST_F(ProfilesInfoTest, DuplicateRecordsAreWarnedAndTheFirstWins) {
    auto first =
        std::make_shared<CommonProfileInfo>(Profile("Calm"), std::make_unique<OneTrait>(Trait("Quiet")));
    auto second =
        std::make_shared<CommonProfileInfo>(Profile("Calm"), std::make_unique<OneTrait>(Trait("Loud")));
    // The null entry is skipped with a warning of its own, and the row is still joined.
    ProfilesInfo table({first, second, nullptr}, {}, {{"h"}, {"Town", "Calm", "Guests", ""}});
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2u) << "the duplicate and the null record";
    // Compared by address, since both records carry the same id and only their traits differ.
    EXPECT_EQ(table.RemoteProfiles()[0].Common(), first.get());
}

}  // namespace
}  // namespace bw
