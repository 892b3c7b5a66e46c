/*
 * Runs the local HTTP server that stands for the game's online services. Service endpoints are
 * registered through Route, which counts each request, waits out a switched delay, runs the
 * handler and then replaces what was switched. The control endpoints are registered on the server
 * directly, so they are neither counted nor switchable. Handlers run on the connection pool's
 * threads and share the counts, orders, verdicts and overrides, each of which has its own lock.
 * Bind must succeed before Listen, and Stop ends the delays before it stops the server.
 */
#include "ServicesServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include "ConnectionPool.h"
#include "engine/io/FileSystem.h"

namespace bw::services {
namespace {

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The whole text must be the number: "200" is accepted, while "200x", " 200" and an empty text
// fail.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The currency endpoint's access keys are 32 lower-case hexadecimal characters.
bool IsAccessKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void Reply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "text/plain");
}

}  // namespace

// Handlers are registered here, before Bind and Listen, and those that capture `this` use the
// members, so the object must outlive the serving.
ServicesServer::ServicesServer(const std::filesystem::path& content, const std::filesystem::path& dataFolder)
    : resources(content / "services"),
      events(dataFolder / "morvalith-events.jsonl"),
      server(std::chrono::seconds(connectionPhaseSeconds)) {
    // Delayed replies and slow clients hold their thread: threads are made as connections come, so that
    // neither stalls the others; a client gets a few seconds for each read and write, and the server's
    // bound for its whole request and for taking the reply.
    server.new_task_queue = [] { return new ConnectionPool(1024); };
    server.set_read_timeout(std::chrono::seconds(2));
    server.set_write_timeout(std::chrono::seconds(2));
    AddServiceRoutes();
    AddControlRoutes();
}

int ServicesServer::Bind(int port) {
    // Port 0 lets the system choose a free port, and the chosen one is returned. Failure gives -1
    // in both cases. Binding to the loopback address keeps the server unreachable from other
    // machines.
    if (port == 0) return server.bind_to_any_port("127.0.0.1");
    return server.bind_to_port("127.0.0.1", port) ? port : -1;
}

bool ServicesServer::Listen() {
    // Blocks until the server is stopped, so Stop has to come from another thread.
    return server.listen_after_bind();
}

void ServicesServer::Stop() {
    // The delays must end first: the pool joins its threads when it shuts down, and a delayed
    // reply could otherwise hold one for up to an hour.
    overrides.Shutdown();
    server.stop();
}

// Every service endpoint goes through here, so that its reply can be switched by the control surface.
void ServicesServer::Route(const std::string& method, const std::string& pattern, Handler handler) {
    // The handler is moved into the wrapper, which the server keeps for as long as the route
    // exists.
    auto switched = [this, handler = std::move(handler)](const httplib::Request& req,
                                                         httplib::Response& res) {
        // Counted before the delay, so a test can see that a request has arrived while its reply
        // is still held back. The key is the path requested and not the pattern: /tables/a.csv and
        // /tables/b.csv count apart.
        counts.Add(req.path);
        // The override is taken once, before the wait. A reset during the delay ends the wait, but
        // this request still gets the reply that was switched when it came.
        const auto reply = overrides.Find(req.path);
        if (reply) overrides.Wait(reply->delaySeconds);
        // The endpoint's own work is done even when its reply is switched: a post answered with a
        // switched 500 has still been judged and, if accepted, stored.
        handler(req, res);
        if (!reply) return;
        if (reply->status) res.status = *reply->status;
        if (reply->body || reply->contentType) {
            // Whatever was not switched is kept from the handler: a switched body on
            // /remote-config still goes out as application/json, and a switched type alone keeps
            // the body.
            const std::string type = reply->contentType.value_or(res.get_header_value("Content-Type"));
            res.set_content(reply->body.value_or(res.body), type.empty() ? "text/plain" : type);
        }
    };
    if (method == "GET") {
        server.Get(pattern, std::move(switched));
    } else {
        server.Post(pattern, std::move(switched));
    }
}

void ServicesServer::ServeFile(const std::string& relativePath, const std::string& contentType,
                               httplib::Response& res) const {
    // An unresolved path and an unreadable file give the same 404, so the caller need not tell
    // them apart.
    const auto path = resources.Resolve(relativePath);
    std::string content;
    if (!path || !engine::FileSystem::ReadAll(*path, content)) {
        Reply(res, 404, "not found");
        return;
    }
    res.status = 200;
    res.set_content(content, contentType);
}

void ServicesServer::AddServiceRoutes() {
    Route("GET", "/timestamp.php", [](const httplib::Request&, httplib::Response& res) {
        Reply(res, 200, std::to_string(UnixNow()));
    });

    Route("GET", "/iseu.php", [this](const httplib::Request&, httplib::Response& res) {
        // The line breaks that end the file are trimmed, as the client gets the bare value. This
        // acts on whatever body ServeFile left, the 404 text included.
        ServeFile("iseu.txt", "text/plain", res);
        while (!res.body.empty() && (res.body.back() == '\n' || res.body.back() == '\r')) res.body.pop_back();
    });

    Route("GET", "/api/timezone/Etc/UTC", [](const httplib::Request&, httplib::Response& res) {
        const nlohmann::ordered_json reply = {{"timezone", "Etc/UTC"},
                                              {"abbreviation", "UTC"},
                                              {"utc_offset", "+00:00"},
                                              {"unixtime", UnixNow()}};
        res.set_content(reply.dump(), "application/json");
    });

    Route("GET", "/remote-config", [this](const httplib::Request&, httplib::Response& res) {
        ServeFile("remote-config.json", "application/json", res);
    });

    // The name may hold no dot or slash, so a request can only name a file directly in the tables
    // folder. /tables/prices.csv gives tables/prices.csv, and another extension matches no route.
    Route("GET", R"(/tables/([A-Za-z0-9_\-]+)\.(csv|tsv))",
          [this](const httplib::Request& req, httplib::Response& res) {
              const bool csv = req.matches[2] == "csv";
              ServeFile(std::string("tables/") + std::string(req.matches[1]) + (csv ? ".csv" : ".tsv"),
                        csv ? "text/csv" : "text/tab-separated-values", res);
          });

    // The date is checked for its shape only and echoed in the reply; the rates come from the same
    // file whatever the date. The slash at the end is part of the path.
    Route("GET", R"(/currency/(\d{4}-\d{2}-\d{2})/)",
          [this](const httplib::Request& req, httplib::Response& res) {
              nlohmann::ordered_json reply;
              if (!IsAccessKey(req.get_param_value("access_key"))) {
                  reply = {{"success", false}, {"error", "invalid access_key"}};
                  res.status = 401;
              } else if (req.get_param_value("base") != "EUR") {
                  reply = {{"success", false}, {"error", "only the base EUR is served"}};
                  res.status = 400;
              } else {
                  // The file is read anew for each request, so an edit to it shows without a
                  // restart.
                  const auto path = resources.Resolve("currency-rates.json");
                  std::string text;
                  const auto rates = path && engine::FileSystem::ReadAll(*path, text)
                                         ? nlohmann::ordered_json::parse(text, nullptr, false)
                                         : nlohmann::ordered_json();
                  // One test covers three failures: a missing file gives null, and bad JSON a
                  // discarded value since the parser is told not to throw; neither is an object.
                  // The third is an object without usable rates.
                  if (!rates.is_object() || !rates.contains("rates") || !rates["rates"].is_object()) {
                      Reply(res, 500, "no rates");
                      return;
                  }
                  reply = {{"success", true},
                           {"historical", true},
                           {"date", std::string(req.matches[1])},
                           {"base", "EUR"},
                           {"rates", rates["rates"]}};
                  res.status = 200;
              }
              res.set_content(reply.dump(), "application/json");
          });

    Route("GET", "/config.tsv", [this](const httplib::Request&, httplib::Response& res) {
        ServeFile("config.tsv", "text/tab-separated-values", res);
    });

    Route("POST", "/morvalith", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("event")) {
            Reply(res, 400, "missing event");
            return;
        }
        // A missing hash arrives as an empty text and is refused as a wrong one.
        const auto verdict = morvalith.Judge(req.get_param_value("event"), req.get_param_value("hash"));
        if (!verdict.accepted) {
            Reply(res, 400, verdict.reason);
            return;
        }
        // The record holds the time of receipt and then the form fields as texts, so the event is
        // stored exactly as it was posted. A duplicate is stored again, as its verdict is also
        // accepted.
        nlohmann::ordered_json record = {{"received", UnixNow()}};
        for (const auto& [name, value] : req.params) record[name] = value;
        // The answer waits for the append. The event has been counted by now, so a client that
        // posts it again after this 500 adds a duplicate.
        if (!events.Append(record)) {
            Reply(res, 500, "cannot store the event");
            return;
        }
        Reply(res, 200, "ok");
    });

    Route("GET", "/riap.php", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string action = req.get_param_value("a");
        // A request without its id parameter falls through to the 400, the same as an unknown
        // action.
        if (action == "list" && req.has_param("user_id")) {
            res.set_content(orders.List(req.get_param_value("user_id")).dump(), "application/json");
        } else if (action == "consume" && req.has_param("order_id")) {
            const bool known = orders.Consume(req.get_param_value("order_id"));
            Reply(res, known ? 200 : 404, known ? "ok" : "no such order");
        } else {
            Reply(res, 400, "unknown request");
        }
    });
}

// The endpoints through which tests steer the server and ask what it received.
void ServicesServer::AddControlRoutes() {
    server.Post("/control/reply", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.get_param_value("path");
        if (path.empty() || path.front() != '/') {
            Reply(res, 400, "path must begin with /");
            return;
        }
        ReplyOverride reply;
        if (req.has_param("status")) {
            int status = 0;
            // The number is parsed before its range is tested: "abc" fails the first test and "99"
            // the second.
            if (!ParseNumber(req.get_param_value("status"), status) || status < 100 || status > 599) {
                Reply(res, 400, "status must be 100 to 599");
                return;
            }
            reply.status = status;
        }
        if (req.has_param("delay")) {
            // from_chars also reads "inf" and "nan", hence the test for a finite number. A delay
            // above the longest allowed is accepted here and cut when it is waited out.
            if (!ParseNumber(req.get_param_value("delay"), reply.delaySeconds) ||
                !std::isfinite(reply.delaySeconds) || reply.delaySeconds < 0) {
                Reply(res, 400, "delay must be a number of seconds");
                return;
            }
        }
        // A parameter that is present but empty still switches the body, to an empty one; only an
        // absent one keeps the endpoint's own.
        if (req.has_param("body")) reply.body = req.get_param_value("body");
        if (req.has_param("content_type")) reply.contentType = req.get_param_value("content_type");
        // Replaces the earlier override for the path as a whole: switching a status and then, in a
        // second post, a delay leaves only the delay.
        overrides.Set(path, std::move(reply));
        Reply(res, 200, "ok");
    });

    // Payment orders and the events already on disk survive a reset.
    server.Post("/control/reset", [this](const httplib::Request&, httplib::Response& res) {
        // The replies are released last, so that a delayed post is judged after the counts are cleared.
        morvalith.Clear();
        counts.Clear();
        overrides.Clear();
        Reply(res, 200, "ok");
    });

    server.Get("/control/count", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.get_param_value("path");
        if (path.empty() || path.front() != '/') {
            Reply(res, 400, "path must begin with /");
            return;
        }
        // A path never requested gives 0, the same as after a reset.
        Reply(res, 200, std::to_string(counts.Of(path)));
    });

    server.Get("/control/morvalith", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(morvalith.Counts().dump(), "application/json");
    });

    // The server goes down as a crashed service would: it stops taking connections shortly after this
    // answer, and the process ends.
    server.Post("/control/down", [](const httplib::Request&, httplib::Response& res) {
        // The signal is sent from a detached thread so that this handler can return and its answer
        // go out first; 100 ms is the time left for that.
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            kill(getpid(), SIGTERM);
        }).detach();
        Reply(res, 200, "ok");
    });

    server.Post("/control/order", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("user_id") || !req.has_param("order_id") || !req.has_param("product_id")) {
            Reply(res, 400, "user_id, order_id and product_id are needed");
            return;
        }
        // The new order is unconsumed, and paid only for the exact value "1"; an absent `paid`
        // means unpaid. Posting an order id again for the same user therefore makes it consumable
        // afresh.
        orders.Add(req.get_param_value("user_id"),
                   {req.get_param_value("product_id"), req.get_param_value("order_id"), false,
                    req.get_param_value("paid") == "1"});
        Reply(res, 200, "ok");
    });
}

}  // namespace bw::services
