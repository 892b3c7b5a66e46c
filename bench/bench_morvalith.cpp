/*
 * Times two ways of turning the same 10,000 events into JSON text. Sample fills the records, and
 * Queue builds them once and hands the same queue to both benchmarks. The baseline converts the
 * records to an nlohmann tree before its timed loop and measures the dump alone, while the other
 * benchmark measures ToJson straight from the queue. The main function then bounds the ratio of
 * the two times.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/analytics/MorvalithQueue.h"
#include "support/RatioCheck.h"

namespace {

constexpr size_t Events = 10000;

// Only the euid and the event times vary with the index. Adding to a twelve-digit number keeps the
// ids equally long: index 42 ends in 100000000042 and the last, 9999, in 100000009999.
bw::MorvalithEvent Sample(size_t i) {
    bw::MorvalithEvent event;
    event.euid = "0123abcd-0000-4000-8000-" + std::to_string(100000000000 + i);
    event.uuid = "5a1b2c3d-0000-4000-8000-00000000cafe";
    event.session_id = "9f8e7d6c-0000-4000-8000-00000000d00d";
    event.session_counter = 12;
    event.playing_time_in_game = 1234.56;
    event.event_name = "level_up";
    event.event_time = event.event_upload_time = 1767000000 + static_cast<int64_t>(i);
    event.install_time = event.first_launch_time = "1766000000";
    event.bundle_id = "lane.brightward";
    event.os = "Linux 6.1.0";
    event.os_version = "21";
    event.country = "DE";
    event.language = "German";
    event.lib_version = "0.4";
    event.start_version = event.version = "0.1.0";
    event.device_model = "Desktop";
    // JSON held as text, so the baseline's dump has to escape the quotes inside it.
    event.event_properties = R"({"level":7,"location":"Clinic_1"})";
    event.user_properties = R"({"level":7,"payer":false})";
    return event;
}

// The same records as nlohmann objects, in the same field order.
nlohmann::ordered_json AsNlohmann(const bw::MorvalithEvent& e) {
    // Each inner pair starts with a string, which makes nlohmann read the list as an object and
    // not as an array. An ordered_json keeps the keys as listed, where a plain json would sort
    // them.
    return {{"status", e.status},
            {"euid", e.euid},
            {"uuid", e.uuid},
            {"device_id", e.device_id},
            {"user_id", e.user_id},
            {"is_test", e.is_test},
            {"session_id", e.session_id},
            {"session_counter", e.session_counter},
            {"playing_time_in_game", e.playing_time_in_game},
            {"event_name", e.event_name},
            {"event_time", e.event_time},
            {"event_upload_time", e.event_upload_time},
            {"install_time", e.install_time},
            {"first_launch_time", e.first_launch_time},
            {"bundle_id", e.bundle_id},
            {"is_rooted", e.is_rooted},
            {"platform", e.platform},
            {"os", e.os},
            {"os_version", e.os_version},
            {"gaid", e.gaid},
            {"idfa", e.idfa},
            {"country", e.country},
            {"language", e.language},
            {"has_consent", e.has_consent},
            {"att_status", e.att_status},
            {"appsflyer_device_id", e.appsflyer_device_id},
            {"amplitude_device_id", e.amplitude_device_id},
            {"referrer", e.referrer},
            {"lib_version", e.lib_version},
            {"start_version", e.start_version},
            {"version", e.version},
            {"revenue", e.revenue},
            {"product_id", e.product_id},
            {"validation_data", e.validation_data},
            {"device_model", e.device_model},
            {"device_name", e.device_name},
            {"device_carrier", e.device_carrier},
            {"event_properties", e.event_properties},
            {"user_properties", e.user_properties}};
}

bw::MorvalithQueue& Queue() {
    // Built on the first call and kept until exit. Both benchmarks call this before their timed
    // loops, so the building is not measured.
    static bw::MorvalithQueue queue = [] {
        bw::MorvalithQueue made;
        for (size_t i = 0; i < Events; ++i) made.Add(Sample(i));
        return made;
    }();
    return queue;
}

// The baseline: nlohmann dumps of the same records, already built.
void BM_NlohmannDump10k(benchmark::State& state) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& event : Queue().Events()) list.push_back(AsNlohmann(event));
    // The single pair in the outer braces gives an object with the one key toSendQueue.
    const nlohmann::ordered_json stored = {{"toSendQueue", std::move(list)}};
    for (auto _ : state) benchmark::DoNotOptimize(stored.dump());
}

void BM_WireForm10k(benchmark::State& state) {
    const auto& queue = Queue();
    for (auto _ : state) benchmark::DoNotOptimize(queue.ToJson());
}

}  // namespace

BENCHMARK(BM_NlohmannDump10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireForm10k)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The names have to match the registered functions. With the baseline at 10 ms, the wire form
    // may take up to 40 ms.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_WireForm10k", "BM_NlohmannDump10k", 4.0}});
}
