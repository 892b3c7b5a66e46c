#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LocalServicesProcess.h"
#include "support/MainThreadWait.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

using namespace bw::engine;
using namespace bw::test;

namespace {

class BrightwardServicesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(services.IsRunning()); }

    HttpResponse Get(const std::string& path) {
        return Fetch(client, queue, HttpRequest::Get(services.Url(path), 10)).value_or(HttpResponse{});
    }

    TestServices services;
    MainThreadQueue queue;
    HttpClient client{queue};
};

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "flag,code": a flag of 0 or 1 and a two-letter upper-case country code.
bool IsCountryReply(const std::string& text) {
    return text.size() == 4 && (text[0] == '0' || text[0] == '1') && text[1] == ',' &&
           std::isupper(text[2]) && std::isupper(text[3]);
}

long long UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TEST_F(BrightwardServicesTest, TimeAndCountryServicesAnswerInTheirFormats) {
    const HttpResponse timestamp = Get("/timestamp.php");
    ASSERT_TRUE(timestamp.IsSuccess());
    EXPECT_TRUE(AllDigits(timestamp.body)) << timestamp.body;
    EXPECT_NEAR(std::stoll(timestamp.body), UnixNow(), 5);

    const HttpResponse zone = Get("/api/timezone/Etc/UTC");
    ASSERT_TRUE(zone.IsSuccess());
    EXPECT_EQ(zone.contentType, "application/json");
    const auto json = nlohmann::json::parse(zone.body);
    ASSERT_TRUE(json["unixtime"].is_number_integer());
    EXPECT_NEAR(json["unixtime"].get<long long>(), UnixNow(), 5);

    const HttpResponse country = Get("/iseu.php");
    ASSERT_TRUE(country.IsSuccess());
    EXPECT_TRUE(IsCountryReply(country.body)) << country.body;
}

TEST_F(BrightwardServicesTest, ConfigurationAndTablesComeFromContent) {
    const HttpResponse config = Get("/remote-config");
    ASSERT_TRUE(config.IsSuccess());
    const auto values = nlohmann::json::parse(config.body);
    ASSERT_TRUE(values.is_object());
    for (const auto& [key, value] : values.items()) EXPECT_TRUE(value.is_string()) << key;

    const HttpResponse switches = Get("/config.tsv");
    EXPECT_EQ(switches.contentType, "text/tab-separated-values");
    EXPECT_NE(switches.body.find("com.qz.idle.brightwardlane\t"), std::string::npos);

    EXPECT_EQ(Get("/tables/example.tsv").body, "section\tsection\nid\tname\nloc1\tdoctor\n");
    for (const char* path : {"/tables/absent.csv", "/tables/..%2Fremote-config.csv", "/tables/example.txt"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

TEST_F(BrightwardServicesTest, PaymentServerListsAndConsumesOrders) {
    services.Control("/control/order", {{"user_id", "u1"},
                                        {"order_id", "o1"},
                                        {"product_id", "com.qz.idle.brightwardlane.pack"},
                                        {"paid", "1"}});
    services.Control("/control/order",
                     {{"user_id", "u2"}, {"order_id", "o2"}, {"product_id", "p"}, {"paid", "0"}});

    EXPECT_EQ(
        nlohmann::json::parse(Get("/riap.php?a=list&user_id=u1").body),
        nlohmann::json::parse(
            R"({"List":[{"Id":"com.qz.idle.brightwardlane.pack","OrderId":"o1","IsConsumed":false,"IsPaid":true}]})"));
    EXPECT_TRUE(Get("/riap.php?a=consume&order_id=o1").IsSuccess());
    EXPECT_EQ(nlohmann::json::parse(Get("/riap.php?a=list&user_id=u1").body)["List"][0]["IsConsumed"], true);
    EXPECT_EQ(Get("/riap.php?a=list&user_id=nobody").body, R"({"List":[]})");
    EXPECT_EQ(Get("/riap.php?a=consume&order_id=unknown").status, 404);
    EXPECT_EQ(Get("/riap.php?a=refund").status, 400);
}

TEST_F(BrightwardServicesTest, AnalyticsRefusesAFormWithoutEvent) {
    const auto response =
        Fetch(client, queue, HttpRequest::PostForm(services.Url("/morvalith"), {{"hash", "00"}}, 10));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->status, 400);
}

TEST_F(BrightwardServicesTest, ControlSwitchesAReplyUntilReset) {
    services.SwitchReply("/api/timezone/Etc/UTC", {{"status", "200"}, {"body", "not json"}});
    EXPECT_EQ(Get("/api/timezone/Etc/UTC").body, "not json");
    EXPECT_EQ(Get("/api/timezone/Etc/UTC").contentType, "application/json")
        << "only what was switched changes";
    services.Reset();
    EXPECT_TRUE(nlohmann::json::accept(Get("/api/timezone/Etc/UTC").body));

    const auto refused =
        Fetch(client, queue,
              HttpRequest::PostForm(services.Url("/control/reply"), {{"path", "/x"}, {"status", "99"}}, 10));
    EXPECT_EQ(refused->status, 400);
}

// Clients that send their request a byte a second, as a slow or hostile peer does: more of them than the
// server had threads once, and none of them keeps the time endpoint from answering the game.
TEST_F(BrightwardServicesTest, TheTimeEndpointAnswersUnderACrowdOfSlowClients) {
    const std::string base = services.Url("");
    const int port = std::stoi(base.substr(base.rfind(':') + 1));
    std::vector<int> slow;
    for (int i = 0; i < 160; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_GT(send(fd, "GET /timestamp.php HTTP/1.1\r\n", 29, MSG_NOSIGNAL), 0);
        slow.push_back(fd);
    }
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            for (const int fd : slow) send(fd, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto timestamp = Fetch(client, queue, HttpRequest::Get(services.Url("/timestamp.php"), 3));
    done = true;
    trickle.join();
    for (const int fd : slow) close(fd);
    ASSERT_TRUE(timestamp.has_value());
    EXPECT_TRUE(timestamp->IsSuccess()) << timestamp->error;
    EXPECT_TRUE(AllDigits(timestamp->body)) << timestamp->body;
}

TEST_F(BrightwardServicesTest, AHugeControlDelayStillDelays) {
    services.SwitchReply("/timestamp.php", {{"delay", "1e300"}});
    const auto stalled = Fetch(client, queue, HttpRequest::Get(services.Url("/timestamp.php"), 0.5));
    ASSERT_TRUE(stalled.has_value());
    EXPECT_EQ(stalled->result, HttpResult::TimedOut) << "the delay did not overflow into no delay";
}

TEST(LocalServicesProcess, StopsTheServerAndReportsAFailedStart) {
    TempFolder data;
    auto process = LocalServicesProcess::Start({BW_SERVICES_EXECUTABLE, BW_CONTENT_DIR, data.Path()});
    ASSERT_TRUE(process);
    EXPECT_GT(process->Port(), 0);
    MainThreadQueue queue;
    HttpClient client(queue);
    const std::string url = process->BaseUrl() + "/timestamp.php";
    EXPECT_TRUE(Fetch(client, queue, HttpRequest::Get(url, 10))->IsSuccess());
    process->Stop();
    EXPECT_EQ(Fetch(client, queue, HttpRequest::Get(url, 10))->result, HttpResult::NetworkError);

    ScopedCapture capture;
    EXPECT_FALSE(LocalServicesProcess::Start({data / "no-such-server", BW_CONTENT_DIR, data.Path()}));
    ASSERT_EQ(capture->Entries().size(), 1u);
    EXPECT_EQ(capture->Entries()[0].level, LogLevel::Error);
}
