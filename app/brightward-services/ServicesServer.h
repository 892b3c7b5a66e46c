#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <httplib.h>

#include "BoundedServer.h"
#include "EventStore.h"
#include "MorvalithPeer.h"
#include "PaymentOrders.h"
#include "ReplyOverrides.h"
#include "RequestCounts.h"
#include "engine/io/Resources.h"

namespace bw::services {

// The local stand-in for every HTTP service the game talks to, on 127.0.0.1 only:
//   GET  /timestamp.php                 the time server: seconds since 1970-01-01 UTC, as text
//   GET  /iseu.php                      the country service: "flag,code" (content/services/iseu.txt)
//   GET  /api/timezone/Etc/UTC          the public time service: JSON with "unixtime"
//   GET  /remote-config                 remote configuration: a JSON object of key -> text
//   GET  /tables/NAME.csv|NAME.tsv      remote tables, as "text/csv" / "text/tab-separated-values"
//   POST /morvalith                     the maker's analytics: a form of "event" (the record's JSON, every
//                                       field in the protocol's order) and "hash"; 400 for a wrong hash or
//                                       order, else the form is stored as a JSON line (duplicates too)
//   GET  /riap.php?a=list&user_id=U     the rouble payment server: the user's orders
//   GET  /riap.php?a=consume&order_id=O marks an order consumed
//   GET  /config.tsv                    the rouble path's switch table
//   GET  /currency/YYYY-MM-DD/?access_key=K&base=EUR
//                                       currency rates per euro (content/services/currency-rates.json);
//                                       401 for a key that is not 32 lower-case hex characters
// and, for tests, a control surface:
//   POST /control/reply   path, and any of status, delay (seconds), body, content_type: switches that
//                         endpoint's reply until reset
//   POST /control/reset   forgets every switched reply and the counts, and ends the delays under way
//   GET  /control/count?path=P  how many requests the endpoint P received since the start or the reset
//   GET  /control/morvalith  {"accepted":N,"duplicates":N,"rejected":N} of the analytics posts
//   POST /control/down    the server stops shortly after answering, as a service that went down
//   POST /control/order   user_id, order_id, product_id, paid (0/1): adds an order to the payment server
class ServicesServer {
public:
    // How long a connection may take to send its request, and again to take the reply. Loopback requests
    // take microseconds; the bound is there for clients that never finish.
    static constexpr int connectionPhaseSeconds = 5;

    // content: the folder that holds services/; dataFolder: where the posted analytics are stored.
    ServicesServer(const std::filesystem::path& content, const std::filesystem::path& dataFolder);

    // Binds 127.0.0.1 on the port (0: a free one); returns the port, or -1.
    int Bind(int port);
    // Serves until Stop; false when serving could not start.
    bool Listen();
    void Stop();

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void Route(const std::string& method, const std::string& pattern, Handler handler);
    void AddServiceRoutes();
    void AddControlRoutes();
    void ServeFile(const std::string& relativePath, const std::string& contentType,
                   httplib::Response& res) const;

    engine::Resources resources;
    ReplyOverrides overrides;
    RequestCounts counts;
    PaymentOrders orders;
    EventStore events;
    MorvalithPeer morvalith;
    BoundedServer server;
};

}  // namespace bw::services
