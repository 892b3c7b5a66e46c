/*
 * Drives a refresh of the module table end to end: a body is published on the local services,
 * fetched over HTTP while the frame loop runs, and the outcome arrives as a flag through the
 * update subscription. The tests then look at the records to see whether the fetched table
 * replaced them or was turned down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/modules/ModulesFixture.h"
#include "data/modules/ModulesInfo.h"
#include "engine/net/HttpClient.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

// The module table refreshed from a table the local services publish.
class ModulesInfoFetchTest : public test::ModulesFixture {
protected:
    ModulesInfoFetchTest() {
        modules->SetHttpClient(&http);
        modules->dataUrl = services.Url("/tables/example.tsv");
    }
    void Publish(const std::string& body) { services.SwitchReply("/tables/example.tsv", {{"body", body}}); }
    bool Fetch() {
        // Flags of an earlier fetch go first, otherwise the wait below would end at once on an old
        // answer.
        ready.clear();
        modules->FetchData();
        return test::RunFramesUntil(frames, [&] { return !ready.empty(); });
    }
    int RoomGrades() {
        std::shared_ptr<ModuleInfo> room;
        return modules->TryGet(Location("Town"), Module("Room"), 0, room)
                   ? static_cast<int>(room->Grades().size())
                   : 0;
    }

    static constexpr const char* Header =
        "\t\tbefore\tgrading\tafter\n"
        "Location\tModule\tUpgradeDuration\tMoneySoft_cost\tComfort\n";

    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ModulesInfo> modules = Modules();
    std::vector<bool> ready;
    engine::Subscription updates =
        modules->OnDataUpdate.Subscribe([this](const bool& flag) { ready.push_back(flag); });
};

TEST_F(ModulesInfoFetchTest, AMalformedTableKeepsTheRecordsNamesItsCellAndStillEndsTheWait) {
    ASSERT_TRUE(services.IsRunning());
    ASSERT_EQ(RoomGrades(), 2);
    // The Room row is well formed and has one grade, so a count that stays at 2 shows that nothing
    // of a refused table is taken over, not even the rows before the bad cell.
    Publish(std::string(Header) + "Town\tRoom\t5\t1\t1\nTown\tBed:3-x\t\t\t1\n");
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(ready, std::vector<bool>{false});
    EXPECT_TRUE(modules->IsReady());
    EXPECT_EQ(RoomGrades(), 2) << "the records read before stay";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "module table, cell B4~(3,1)"));

    Publish(std::string(Header) + "Town\tRoom\t5\t1\t1\n");
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(ready, std::vector<bool>{true});
    EXPECT_EQ(RoomGrades(), 1) << "a good table replaces them";
}

}  // namespace
}  // namespace bw
