#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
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

TEST_F(BrightwardServicesTest, CurrencyRatesAnswerWithAnAccessKeyAgainstEuros) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const HttpResponse rates = Get("/currency/2026-12-28/?access_key=" + key + "&base=EUR");
    ASSERT_TRUE(rates.IsSuccess()) << rates.body;
    EXPECT_EQ(rates.contentType, "application/json");
    const auto json = nlohmann::json::parse(rates.body);
    EXPECT_EQ(json["date"], "2026-12-28");
    EXPECT_EQ(json["base"], "EUR");
    EXPECT_EQ(json["rates"]["EUR"], 1);
    EXPECT_TRUE(json["rates"]["USD"].is_number());

    struct Case {
        std::string query;
        int status;
    };
    for (const Case& c : {Case{"access_key=0123&base=EUR", 401}, Case{"base=EUR", 401},
                          Case{"access_key=0123456789ABCDEF0123456789ABCDEF&base=EUR", 401},
                          Case{"access_key=" + key + "&base=USD", 400}}) {
        const HttpResponse refused = Get("/currency/2026-12-28/?" + c.query);
        EXPECT_EQ(refused.status, c.status) << c.query;
        EXPECT_EQ(nlohmann::json::parse(refused.body)["success"], false) << c.query;
    }
    EXPECT_EQ(Get("/currency/yesterday/?access_key=" + key + "&base=EUR").status, 404);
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

// Clients that send a request line and then a byte every 0.9 s, never ending their headers, as a slow or
// hostile peer does. Each notes, to a tenth of a second, when the server ended its connection; they close
// their connections when they end.
class SlowClients {
public:
    using Clock = std::chrono::steady_clock;

    SlowClients(int port, int count) {
        // Started first: the clients that connect first must not wait for the last to begin sending.
        worker = std::thread([this] { Run(); });
        for (int i = 0; i < count; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0) break;
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                send(fd, "GET /timestamp.php HTTP/1.1\r\n", 29, MSG_NOSIGNAL) <= 0) {
                close(fd);
                break;
            }
            std::lock_guard lock(mutex);
            clients.push_back({fd, Clock::now(), {}});
        }
    }
    ~SlowClients() {
        done = true;
        worker.join();
        for (const Client& client : clients) close(client.fd);
    }
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    size_t Count() const {
        std::lock_guard lock(mutex);
        return clients.size();
    }
    // How long each connection lasted until the server ended it; nothing for one that lasts.
    std::vector<std::optional<Clock::duration>> Lives() const {
        std::lock_guard lock(mutex);
        std::vector<std::optional<Clock::duration>> lives;
        for (const Client& client : clients)
            lives.push_back(client.ended ? std::optional(*client.ended - client.connected) : std::nullopt);
        return lives;
    }
    bool AllEnded() const {
        std::lock_guard lock(mutex);
        return std::all_of(clients.begin(), clients.end(), [](const Client& client) { return client.ended; });
    }

private:
    struct Client {
        int fd;
        Clock::time_point connected;
        std::optional<Clock::time_point> ended;
    };

    void Run() {
        for (int tick = 0; !done; ++tick) {
            {
                std::lock_guard lock(mutex);
                for (Client& client : clients) {
                    if (client.ended) continue;
                    char bytes[512];
                    const ssize_t received = recv(client.fd, bytes, sizeof bytes, MSG_DONTWAIT);
                    if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                        client.ended = Clock::now();
                    } else if (tick % 9 == 0) {
                        send(client.fd, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    mutable std::mutex mutex;
    std::vector<Client> clients;
    std::atomic<bool> done = false;
    std::thread worker;
};

int PortOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

// More of them than the server had threads once, and none of them keeps the time endpoint from answering
// the game.
TEST_F(BrightwardServicesTest, TheTimeEndpointAnswersUnderACrowdOfSlowClients) {
    SlowClients slow(PortOf(services.Url("")), 160);
    ASSERT_EQ(slow.Count(), 160u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto timestamp = Fetch(client, queue, HttpRequest::Get(services.Url("/timestamp.php"), 3));
    ASSERT_TRUE(timestamp.has_value());
    EXPECT_TRUE(timestamp->IsSuccess()) << timestamp->error;
    EXPECT_TRUE(AllDigits(timestamp->body)) << timestamp->body;
}

// However often a slow client sends a byte, its connection lasts only the server's bound on a request
// (5 s), not for ever: then the server ends it and its thread is free again.
TEST_F(BrightwardServicesTest, ASlowClientsConnectionEndsAtTheBoundOfItsLife) {
    SlowClients slow(PortOf(services.Url("")), 160);
    ASSERT_EQ(slow.Count(), 160u);
    const auto timestamp = Fetch(client, queue, HttpRequest::Get(services.Url("/timestamp.php"), 3));
    ASSERT_TRUE(timestamp.has_value());
    EXPECT_TRUE(timestamp->IsSuccess()) << timestamp->error;

    for (int wait = 0; wait < 200 && !slow.AllEnded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int ended = 0;
    for (const auto& life : slow.Lives()) {
        if (!life) continue;
        ++ended;
        // Sending beats the read time-out; the accept and this check add their lag.
        EXPECT_GE(*life, std::chrono::milliseconds(4800)) << "ended before its bound";
        EXPECT_LE(*life, std::chrono::seconds(10));
    }
    EXPECT_EQ(ended, 160) << "each connection ends at its bound";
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
