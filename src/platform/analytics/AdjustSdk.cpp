/*
 * Turns each SDK call into one JSON record for the sink, with the call's name under "call" and its
 * arguments beside it. Start and SetEnabled set the two flags that decide whether events and ad
 * revenue are recorded or silently dropped; dropped calls are not queued for later.
 */
#include "platform/analytics/AdjustSdk.h"

namespace bw::platform {
namespace {

using Json = nlohmann::ordered_json;

// Keys keep the order in which they first appear; a repeated key keeps its first place and takes
// the last value.
Json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Json object = Json::object();
    for (const auto& [key, value] : pairs) object[key] = value;
    return object;
}

}  // namespace

void AdjustSdk::Start(const AdjustConfig& config) {
    started = true;
    // Recorded even while disabled; the app token is not part of the record.
    sink.Record(Service, {{"call", "start"},
                          {"environment", config.environment},
                          {"log_level", config.logLevel},
                          {"send_in_background", config.sendInBackground},
                          {"event_buffering", config.eventBuffering},
                          {"url_strategy", config.urlStrategy}});
}

void AdjustSdk::SetEnabled(bool value) {
    // The flag holds before the start too, but only a change after it leaves a record.
    enabled = value;
    if (started) sink.Record(Service, {{"call", "setEnabled"}, {"enabled", value}});
}

void AdjustSdk::TrackEvent(const AdjustEvent& event) {
    if (!Sends()) return;
    Json call = {{"call", "trackEvent"}, {"token", event.token}};
    // Revenue and transaction id appear only when given, whereas both parameter objects are always
    // written, empty or not.
    if (event.revenue) {
        call["revenue"] = event.revenue->first;
        call["currency"] = event.revenue->second;
    }
    call["callback_parameters"] = Pairs(event.callbackParameters);
    call["partner_parameters"] = Pairs(event.partnerParameters);
    if (!event.transactionId.empty()) call["transaction_id"] = event.transactionId;
    sink.Record(Service, call);
}

void AdjustSdk::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    if (!Sends()) return;
    sink.Record(Service, {{"call", "trackAdRevenue"},
                          {"source", revenue.source},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"impressions", revenue.impressionsCount},
                          {"network", revenue.network},
                          {"ad_unit", revenue.adUnit},
                          {"placement", revenue.placement}});
}

}  // namespace bw::platform
