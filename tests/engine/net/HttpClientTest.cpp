/*
 * Exercises the HTTP client against a local server, from a plain GET to time-outs, cancellation
 * and shutdown. A request leaves through Send, SendAsync or the Fetch helper, and its answer waits
 * in a MainThreadQueue until the thread that drains it runs the callback. Tests therefore
 * alternate between sending, sleeping without draining, and draining until a condition holds.
 * SwitchReply changes what one path of the server answers, for example with a delay of 60 seconds
 * to keep a request open. The later tests destroy client and queue in a chosen order to show which
 * of the two ends a coroutine that still waits.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "support/MainThreadWait.h"
#include "support/MorvalithForm.h"
#include "support/TestServices.h"

using namespace bw::engine;
using namespace bw::test;

namespace {

// Members are built in the order written and destroyed in reverse: the client goes first, then the
// queue it was given, then the server. Moving the client above the queue would hand it a queue
// that is not constructed yet.
class HttpClientTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes googletest skip the test body, so no request is sent when
    // the server did not start.
    void SetUp() override { ASSERT_TRUE(services.IsRunning()); }

    // Sends and waits through Fetch, which yields an empty optional when no answer came. That case
    // is recorded as a failure, and a default response is returned so the caller's checks can go
    // on without dereferencing nothing.
    HttpResponse Get(const std::string& path, double timeout = 10) {
        auto response = Fetch(client, queue, HttpRequest::Get(services.Url(path), timeout));
        EXPECT_TRUE(response.has_value()) << path << " never answered";
        return response.value_or(HttpResponse{});
    }

    TestServices services;
    MainThreadQueue queue;
    HttpClient client{queue};
};

// A port that nothing listens on: bound once to learn a free one, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0 from the zeroed structure, which asks the system to pick a free one.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // In and out value for getsockname, which fills the address with the port that bind was really
    // given.
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    // The socket API stores the port in network byte order, so it is swapped back before it is put
    // into a URL.
    return ntohs(address.sin_port);
}

}  // namespace

TEST_F(HttpClientTest, GetDeliversStatusContentTypeAndBodyOnTheMainThread) {
    // Stays empty until the callback has run, so it doubles as the "delivered" flag.
    std::optional<HttpResponse> response;
    std::thread::id deliveredOn;
    // The handle has to be kept: a request whose handle goes out of scope is cancelled, as
    // CancelledOrDroppedRequestsNeverCallBack shows.
    auto handle =
        client.Send(HttpRequest::Get(services.Url("/timestamp.php"), 10), [&](const HttpResponse& r) {
            response = r;
            deliveredOn = std::this_thread::get_id();
        });
    // Nothing arrives outside a drain of the queue, however long the reply has been there.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(response.has_value());
    // Draining here runs the callback on this very thread, which the id comparison below relies
    // on. The assertion is fatal because the lines after it dereference the optional.
    ASSERT_TRUE(DrainUntil(queue, [&] { return response.has_value(); }));

    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(response->IsSuccess());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->contentType, "text/plain");
    EXPECT_TRUE(response->error.empty());
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The body is the server's time in whole seconds since the epoch. The margin of 5 allows for
    // the time that passes between the reply and this reading of the clock.
    EXPECT_NEAR(std::stoll(response->body), now, 5);
    EXPECT_FALSE(handle.IsPending());
}

TEST_F(HttpClientTest, FormPostSendsFieldsInOrderAndEncoded) {
    // The text holds the characters that form encoding treats specially: & and = separate fields,
    // + stands for a space, % opens an escape, and é is more than one byte in UTF-8. Sent raw, the
    // value would be cut at "a" by the first &.
    const auto form = bw::test::MorvalithForm(R"({"text":"a&b=c d+é%"})");
    const std::string event = form[0].second;
    const auto response = Fetch(client, queue, HttpRequest::PostForm(services.Url("/morvalith"), form, 10));
    ASSERT_TRUE(response && response->IsSuccess()) << (response ? response->error : "");
    EXPECT_EQ(response->body, "ok");

    // The server appends what it decoded as one JSON record per line, so comparing with the form
    // checks the whole way there and back.
    std::ifstream stored(services.DataFolder() / "services" / "morvalith-events.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(stored, line));
    const auto record = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(record["event"], event);
    // Field 0 of the form is the event and field 1 its hash; a swapped or damaged field shows up
    // in one of the two comparisons.
    EXPECT_EQ(record["hash"], form[1].second);
    EXPECT_FALSE(std::getline(stored, line)) << "one post, one line";
}

TEST_F(HttpClientTest, FailuresCarryTheirKind) {
    // An answer with a failing status is an HttpError and not a network error: the server was
    // reached, and the error text is its status line.
    const HttpResponse missing = Get("/no-such-endpoint");
    EXPECT_EQ(missing.result, HttpResult::HttpError);
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");

    // The body of a failing answer is kept, so a caller can still read the server's explanation.
    services.SwitchReply("/iseu.php", {{"status", "503"}, {"body", "down"}});
    const HttpResponse failing = Get("/iseu.php");
    EXPECT_EQ(failing.result, HttpResult::HttpError);
    EXPECT_EQ(failing.status, 503);
    EXPECT_EQ(failing.body, "down");

    // With no connection there is no status line either, hence status 0, an empty body and a
    // result of NetworkError.
    const auto refused =
        Fetch(client, queue, HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 10));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->result, HttpResult::NetworkError);
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());
    EXPECT_TRUE(refused->body.empty());

    // 4096 bytes against a limit of 1000: the answer is given up as a NetworkError, and the caller
    // gets an empty body, not the first 1000 bytes.
    services.SwitchReply("/iseu.php", {{"body", std::string(4096, 'x')}});
    HttpRequest bounded = HttpRequest::Get(services.Url("/iseu.php"), 10);
    bounded.maxBodyBytes = 1000;
    const auto tooLarge = Fetch(client, queue, bounded);
    ASSERT_TRUE(tooLarge.has_value());
    EXPECT_EQ(tooLarge->result, HttpResult::NetworkError);
    EXPECT_NE(tooLarge->error.find("larger than the 1000 bytes allowed"), std::string::npos)
        << tooLarge->error;
    EXPECT_TRUE(tooLarge->body.empty());
}

TEST_F(HttpClientTest, ContentTypeIsGivenVerbatim) {
    EXPECT_EQ(Get("/tables/example.csv").contentType, "text/csv");
    EXPECT_EQ(Get("/tables/example.tsv").contentType, "text/tab-separated-values");
    // Switches the content type alone, so the path goes on serving its own table, as the last
    // check of this test confirms.
    services.SwitchReply("/tables/example.csv", {{"content_type", "text/csv; charset=utf-8"}});
    const HttpResponse withCharset = Get("/tables/example.csv");
    EXPECT_EQ(withCharset.contentType, "text/csv; charset=utf-8");
    EXPECT_NE(withCharset.contentType, "text/csv");
    // The first 16 characters are the header line: 7 + 1 + 7 letters and comma, plus the line
    // break.
    EXPECT_EQ(withCharset.body.substr(0, 16), "section,section\n") << "the table's own body is kept";
}

TEST_F(HttpClientTest, HalfASecondTimeOutEndsAStalledRequest) {
    // The reply is held back for 60 seconds, far beyond the 0.5 allowed, so the time-out is what
    // ends the request.
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Get("/timestamp.php", 0.5);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(response.result, HttpResult::TimedOut);
    // A time-out has its own result value but still counts as a network error for callers that ask
    // no further.
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_FALSE(response.error.empty());
    // The time-out neither became "none" (the server stalls for a minute) nor was cut to nothing.
    EXPECT_GE(waited, 0.45);
    // The upper bound is loose for slow machines, yet lies well below the 60 seconds of the stall.
    EXPECT_LT(waited, 30);
}

TEST_F(HttpClientTest, TimeOutLeavesASlowReplyInTimeAlone) {
    services.SwitchReply("/timestamp.php", {{"delay", "0.3"}});
    const HttpResponse response = Get("/timestamp.php", 5);
    EXPECT_TRUE(response.IsSuccess()) << response.error;
}

TEST_F(HttpClientTest, RequestsRunConcurrently) {
    // This request stays open for the whole test. If requests ran one after another, the four
    // quick ones would wait behind it.
    services.SwitchReply("/api/timezone/Etc/UTC", {{"delay", "60"}});
    bool stalledDone = false;
    auto stalled = client.Send(HttpRequest::Get(services.Url("/api/timezone/Etc/UTC"), 30),
                               [&](const HttpResponse&) { stalledDone = true; });
    int answered = 0;
    // Keeps the four handles alive beyond the loop body; a handle local to the loop would cancel
    // its request at the end of the round.
    std::vector<RequestHandle> quick;
    for (int i = 0; i < 4; ++i) {
        quick.push_back(
            client.Send(HttpRequest::Get(services.Url("/iseu.php"), 10), [&](const HttpResponse& r) {
                EXPECT_EQ(r.body, "0,US");
                ++answered;
            }));
    }
    ASSERT_TRUE(DrainUntil(queue, [&] { return answered == 4; }));
    EXPECT_FALSE(stalledDone);
    EXPECT_TRUE(stalled.IsPending());
}

TEST_F(HttpClientTest, CancelledOrDroppedRequestsNeverCallBack) {
    int calls = 0;
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    auto cancelled =
        client.Send(HttpRequest::Get(services.Url("/timestamp.php")), [&](const HttpResponse&) { ++calls; });
    {
        // The handle dies at the closing brace with its request still open, which cancels it just
        // as the explicit Cancel does for the other one.
        auto dropped = client.Send(HttpRequest::Get(services.Url("/timestamp.php")),
                                   [&](const HttpResponse&) { ++calls; });
    }
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());

    // Cancelled after the answer was already waiting in the queue: still never called.
    auto late =
        client.Send(HttpRequest::Get(services.Url("/iseu.php"), 10), [&](const HttpResponse&) { ++calls; });
    // Long enough for the answer to reach the queue, while nothing drains it before the
    // cancellation.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    late.Cancel();

    services.Reset();  // the stalled replies arrive now, to nobody
    // A fresh request that does arrive shows that the queue still delivers, so a count of zero
    // means the others were dropped and not merely delayed.
    bool probe = false;
    auto after = client.Send(HttpRequest::Get(services.Url("/iseu.php"), 10),
                             [&](const HttpResponse&) { probe = true; });
    ASSERT_TRUE(DrainUntil(queue, [&] { return probe; }));
    // A last wait and drain give a stray callback the chance to raise the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    queue.Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsEveryRequest) {
    MainThreadQueue ownQueue;
    int calls = 0;
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    // Declared outside the block so that the handles outlive the client and can still be asked
    // afterwards.
    RequestHandle stalled, answered;
    {
        HttpClient shortLived(ownQueue);
        stalled = shortLived.Send(HttpRequest::Get(services.Url("/timestamp.php")),
                                  [&](const HttpResponse&) { ++calls; });
        answered = shortLived.Send(HttpRequest::Get(services.Url("/iseu.php"), 10),
                                   [&](const HttpResponse&) { ++calls; });
        // By now one request is still stalled and the other has its answer in the queue, so the
        // destructor meets both states.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }  // returns without waiting for the stalled reply
    EXPECT_FALSE(stalled.IsPending());
    ownQueue.Drain();  // the answer that was already posted is dropped
    EXPECT_EQ(calls, 0);
}

// Quitting with a request under way: the routine awaiting it ends with the client, cancelled, although
// the queue is never drained again, and so its frame is freed.
TEST_F(HttpClientTest, ARoutineAwaitingARequestEndsWithTheClient) {
    MainThreadQueue ownQueue;
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    bool cancelled = false;
    bool answered = false;
    {
        HttpClient shortLived(ownQueue);
        // Captures nothing on purpose: the closure is destroyed before the client, whose
        // destructor then resumes the coroutine. Parameters live in the coroutine's own frame, and
        // the references point to variables outside the block.
        auto routine = [](HttpClient& http, std::string url, bool& cancelled, bool& answered) -> Task<> {
            try {
                co_await http.SendAsync(HttpRequest::Get(url));
                answered = true;
            } catch (const OperationCanceled&) {
                cancelled = true;
            }
            // What a routine may do after its cancellation: the dying client drops it unrun.
            auto again =
                http.Send(HttpRequest::Get(url), [&answered](const HttpResponse&) { answered = true; });
            EXPECT_FALSE(again.IsPending());
        };
        routine(shortLived, services.Url("/timestamp.php"), cancelled, answered).Forget();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(cancelled);
    }
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(answered);
}

// A request cancelled by its owner at the game's end, when the queue will never be drained again: the
// routine still ends, with the queue.
TEST_F(HttpClientTest, ARoutineCancelledAtTheEndEndsWithTheQueue) {
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    bool cancelled = false;
    // Held by pointer so that the test can end the client first and the queue second, with a check
    // in between.
    auto ownQueue = std::make_unique<MainThreadQueue>();
    auto shortLived = std::make_unique<HttpClient>(*ownQueue);
    {
        CancellationSource owner;
        auto routine = [](HttpClient& http, std::string url, CancellationToken token,
                          bool& cancelled) -> Task<> {
            try {
                co_await http.SendAsync(HttpRequest::Get(url), token);
            } catch (const OperationCanceled&) {
                cancelled = true;
            }
        };
        // Url and token are copied into the coroutine's frame, which outlives this block along
        // with its closure and the token's source.
        routine(*shortLived, services.Url("/timestamp.php"), owner.Token(), cancelled).Forget();
        owner.Cancel();
    }
    // The request was already cancelled, so the end of the client has nothing left to resume; the
    // waiting resumption belongs to the queue.
    shortLived.reset();
    EXPECT_FALSE(cancelled) << "resumed by the queue, not inside the cancellation";
    ownQueue.reset();
    EXPECT_TRUE(cancelled);
}

// A frame that waits for answers (a headless run's) waits for a silent service once, up to the first
// time-out; later requests to it still go out but hold nothing, while another service is awaited as before.
TEST_F(HttpClientTest, AServiceThatLetARequestTimeOutIsNoLongerAwaited) {
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    // With no request under way there is nothing to wait for.
    EXPECT_FALSE(client.AwaitsAnswer());
    // This time-out is what marks the service as silent; the fixture's client remembers it for the
    // requests below.
    const HttpResponse first = Get("/timestamp.php", 0.3);
    ASSERT_EQ(first.result, HttpResult::TimedOut);

    std::optional<HttpResponse> second;
    RequestHandle pending = client.Send(HttpRequest::Get(services.Url("/timestamp.php"), 0.3),
                                        [&](const HttpResponse& r) { second = r; });
    EXPECT_FALSE(client.AwaitsAnswer()) << "the silent service holds no frame";
    ASSERT_TRUE(DrainUntil(queue, [&] { return second.has_value(); }));
    EXPECT_EQ(second->result, HttpResult::TimedOut) << "the request still went out";

    // Another origin (the same server under another name) is awaited while it answers.
    services.SwitchReply("/timestamp.php", {{"delay", "0.5"}});
    std::string other = services.Url("/timestamp.php");
    other.replace(other.find("127.0.0.1"), 9, "localhost");
    std::optional<HttpResponse> third;
    RequestHandle answered =
        client.Send(HttpRequest::Get(other, 5), [&](const HttpResponse& r) { third = r; });
    // The delay of 0.5 seconds keeps the request open while this is asked, and the limit of 5
    // leaves the answer time to arrive.
    EXPECT_TRUE(client.AwaitsAnswer());
    ASSERT_TRUE(DrainUntil(queue, [&] { return third.has_value(); }));
}
