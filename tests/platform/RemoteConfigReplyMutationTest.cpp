// Seeded mutations of the served remote configuration and of its content type, as a broken proxy or a
// hostile network gives them: a reply is read into values or refused as a failed fetch, never anything else.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TestPaths.h"
#include "platform/RemoteConfigFetchError.h"
#include "platform/RemoteConfigService.h"
#include "support/Mutations.h"

using namespace bw;
using namespace bw::platform;

namespace {

TEST(RemoteConfigReplyMutation, AReplyIsReadOrRefusedAsAFailedFetch) {
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/services/remote-config.json", std::ios::binary);
    const std::string served{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(served.empty());
    test::Mutator mutator(test::MutationSeed());
    const int runs = test::MutationRuns(3000);
    int read = 0;
    for (int run = 0; run < runs; ++run) {
        engine::HttpResponse reply;
        reply.result = engine::HttpResult::Success;
        reply.status = 200;
        reply.contentType =
            run % 10 == 0 ? mutator.Mutate("application/json; charset=utf-8") : "application/json";
        reply.body = mutator.Mutate(served);
        SCOPED_TRACE("run " + std::to_string(run));
        try {
            RemoteConfigService::ReadReply("http://test/remote-config", reply);
            ++read;
        } catch (const RemoteConfigFetchError&) {
        } catch (const std::exception& error) {
            FAIL() << "not a failed fetch: " << error.what();
        }
    }
    EXPECT_GT(read, runs / 20);
}

}  // namespace
