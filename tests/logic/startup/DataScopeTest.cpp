/*
 * Checks how DataScope registers data and storage in its container, and how slots are saved and
 * loaded again. Each scope test starts a StartupFixture on its own temporary folder, so saved
 * files do not pass from one test to another. The saving test starts two games in turn on one
 * folder, the second reading what the first wrote. The format test needs no game: it writes slots
 * to text with a serializer and reads them back into fresh ones.
 */
#include "data/DataScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "data/TutorialSlot.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/SkinsSlot.h"
#include "data/locations/LocationSlot.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "logic/startup/StartupFixture.h"

using namespace bw;
namespace fs = std::filesystem;

namespace {

// Keeps the order of the kinds, because the test compares order as well as content.
std::vector<std::string> Names(const std::vector<SlotsFactory::Kind>& kinds) {
    std::vector<std::string> names;
    for (const auto& kind : kinds) names.push_back(kind.name);
    return names;
}

// Directory iteration has no defined order, so a caller that compares the result with a list must
// sort it first.
std::vector<std::string> SlotFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".slot") files.push_back(entry.path().filename().string());
    }
    return files;
}

// A class of its own below FirebaseRemoteData, so that a lookup by own class and a lookup by base
// can be checked apart.
class RemoteSource final : public FirebaseRemoteData {
public:
    RemoteSource() : FirebaseRemoteData("Shop") {}
};

TEST(DataScope, RegistersEverySlotKindInItsOrderWithOneLocalSaveTarget) {
    // The folder is declared before the game, so it is removed only after the game and its storage
    // are gone.
    test::TempFolder saves;
    test::StartupFixture game(saves.Path());
    game.MakeData();
    ASSERT_TRUE(game.storage->IsInitialized());
    // Vectors are compared element by element, so moving a kind fails the test just as a missing
    // one does. Unique kinds have one slot each; named kinds have one per name, such as the
    // LocationSlot "Clinic" below.
    EXPECT_EQ(Names(game.storage->Factory().UniqueSlotTypes()),
              (std::vector<std::string>{"RemoteBalance", "Purchases", "Trade", "Time", "Ads", "Analytics",
                                        "Offers", "Locations", "Units", "Profiles", "Bonuses", "Tutorial",
                                        "Skins", "Player", "PremiumModules", "MetaGames", "Researches"}));
    EXPECT_EQ(Names(game.storage->Factory().NamedSlotTypes()),
              (std::vector<std::string>{"Location", "LocationTime"}));
    ASSERT_EQ(game.storage->Distributors().size(), 1u);
}

TEST(DataScope, AssetsAreRegisteredUnderTheirOwnClassAndTablesAndRemoteSourcesUnderTheirBase) {
    test::TempFolder saves;
    test::StartupFixture game(saves.Path());
    DataScope& data = game.MakeData();
    (void)data;
    test::TempFolder other;
    test::StartupFixture second(other.Path());
    auto source = std::make_shared<RemoteSource>();
    engine::SceneObject& object = second.world.CreateObject("DataScope");
    // The object is inactive while the component is added and filled, so the scope does not start
    // before it has its infos and storage. Activating it afterwards builds the container that is
    // read next.
    object.SetActive(false);
    auto& scope = object.AddComponent<DataScope>();
    scope.infos = test::StartupFixture::Infos(second.build, second.table, source);
    scope.storage = second.storage;
    object.SetActive(true);
    engine::Container& container = *scope.GetContainer();

    // Addresses are compared, so the container must hand out the very objects it was given and not
    // copies.
    EXPECT_EQ(&container.Resolve<BuildInfo>(), second.build.get());
    EXPECT_EQ(&container.Resolve<test::TestTable>(), second.table.get());
    EXPECT_EQ(&container.Resolve<RemoteSource>(), source.get());
    // The table is found under RemoteData and the source under FirebaseRemoteData. Each list must
    // hold that one object and nothing else.
    EXPECT_EQ(container.ResolveAll<RemoteData>(), std::vector<RemoteData*>{second.table.get()});
    EXPECT_EQ(container.ResolveAll<FirebaseRemoteData>(), std::vector<FirebaseRemoteData*>{source.get()});
    EXPECT_EQ(container.TryResolve<engine::Asset>(), nullptr) << "never under the general asset class";
    EXPECT_EQ(&container.Resolve<Storage>(), second.storage.get());
}

TEST(DataScope, OnlyTheSlotsThatChangedAreWrittenAndTheNextStartLoadsThem) {
    test::TempFolder saves;
    {
        test::StartupFixture game(saves.Path());
        game.MakeData();
        auto* tutorial = game.storage->Get<TutorialSlot>();
        tutorial->FinishedScenarios.push_back("Intro");
        // FinishedScenarios is a plain vector that cannot report a change, so its slot is marked
        // by hand. GarbageCount needs no such call, as SetValue is enough to get its slot written.
        tutorial->SetDirty();
        game.storage->Get<LocationSlot>("Clinic")->GarbageCount.SetValue(3);
        game.storage->SaveNow();
    }
    auto files = SlotFiles(saves.Path());
    std::sort(files.begin(), files.end());
    // Of all the registered kinds only the two changed slots have files. A named slot's file joins
    // kind and name: Location and Clinic give Location_Clinic.slot.
    EXPECT_EQ(files, (std::vector<std::string>{"Location_Clinic.slot", "Tutorial.slot"}));

    test::StartupFixture game(saves.Path());
    game.MakeData();
    EXPECT_EQ(game.storage->Get<TutorialSlot>()->FinishedScenarios, std::vector<std::string>{"Intro"});
    EXPECT_EQ(game.storage->Get<LocationSlot>("Clinic")->GarbageCount.Value(), 3);
}

// The files of kinds whose services come later hold exactly their members, so that they stay readable.
TEST(SlotFormats, LocationStateAndNestedRecordsRoundTrip) {
    JsonSlotSerializer serializer("format-test", SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"));
    LocationSlot location;
    location.Reinit();
    // The slot is new, so Get with true creates the entry that is then set.
    location.items.Get("Food", true)->SetValue(2);
    location.ModuleParams.Get("Room_1", true)->Get("Level", true)->SetValue(3);
    location.Units.Get("Patient_3", true)->module = "Infirmary";
    // Created but left without values, to see which members an empty record writes.
    location.Units.Get("Doctor", true);
    // 1.5 has an exact binary form, so it can be compared for equality after the round trip.
    location.QuestsParamBases.Get(2, true)->SetValue(1.5);
    std::string text;
    // With false as the last argument the result is plain JSON, which the parser below can read.
    // Text that is not JSON would make it throw and fail the test.
    serializer.Serialize(location, text, false);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["Units"]["Patient_3"]["module"], "Infirmary");
    EXPECT_FALSE(json["Units"]["Doctor"].contains("module")) << "an empty module is left out";
    EXPECT_FALSE(json["Units"]["Doctor"].contains("params"));
    EXPECT_FALSE(json["Units"]["Doctor"].contains("moduleExpiration"));

    LocationSlot loaded;
    ASSERT_TRUE(serializer.Deserialize(text, loaded, true));
    // Get with true would create a lost entry too, so a loss shows up as a wrong value and not as
    // a null pointer.
    EXPECT_EQ(loaded.items.Get("Food", true)->Value(), 2);
    EXPECT_EQ(loaded.ModuleParams.Get("Room_1", true)->Get("Level", true)->Value(), 3);
    EXPECT_EQ(loaded.Units.Get("Patient_3", true)->module, "Infirmary");
    EXPECT_EQ(loaded.QuestsParamBases.Get(2, true)->Value(), 1.5);

    SkinsSlot skins;
    skins.OwnedSkins.Get("Blue", true)->selected.SetValue(true);
    OffersSlot offers;
    // operator[] creates the offer on first use; after loading, a lost offer would be created anew
    // and its count would differ from 4.
    offers.offers["Starter"].totalImpressionCount = 4;
    offers.oneTimeOffers.push_back("Welcome");
    std::string skinsText, offersText;
    serializer.Serialize(skins, skinsText, false);
    serializer.Serialize(offers, offersText, false);
    SkinsSlot skinsLoaded;
    OffersSlot offersLoaded;
    ASSERT_TRUE(serializer.Deserialize(skinsText, skinsLoaded, true));
    ASSERT_TRUE(serializer.Deserialize(offersText, offersLoaded, true));
    EXPECT_TRUE(skinsLoaded.OwnedSkins.Get("Blue", true)->selected.Value());
    EXPECT_EQ(offersLoaded.offers["Starter"].totalImpressionCount, 4);
    EXPECT_EQ(offersLoaded.oneTimeOffers, std::vector<std::string>{"Welcome"});
}

}  // namespace
