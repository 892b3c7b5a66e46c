#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace bw {

// One event of the maker's own analytics service, as it is queued on the device and posted. The fields'
// order is the wire order: the service checks it.
struct MorvalithEvent {
    int status = 0;  // 0 pending, 1 in flight
    std::string euid;
    std::string uuid;
    std::string device_id;
    std::string user_id;
    bool is_test = false;
    std::string session_id;
    int session_counter = 0;
    double playing_time_in_game = 0;
    std::string event_name;
    int64_t event_time = 0;
    int64_t event_upload_time = 0;
    std::string install_time;
    std::string first_launch_time;
    std::string bundle_id;
    bool is_rooted = false;
    std::string platform = "android";
    std::string os;
    std::string os_version;
    std::string gaid;
    std::string idfa;
    std::string country;
    std::string language;
    bool has_consent = false;
    bool att_status = false;
    std::string appsflyer_device_id;
    std::string amplitude_device_id;
    std::string referrer;
    std::string lib_version;
    std::string start_version;
    std::string version;
    double revenue = 0;
    std::string product_id;
    std::string validation_data;
    std::string device_model;
    std::string device_name;
    std::string device_carrier;
    std::string event_properties = "{}";
    std::string user_properties = "{}";

    // Purchases and revenue carry money: the stored queue gives them up last.
    bool CarriesRevenue() const;

    // The compact wire text: every field in declaration order, no spaces.
    std::string ToJson() const;
    // The record read back from its stored object; a missing field keeps its default. Throws
    // nlohmann::json::exception for a field of the wrong kind.
    static MorvalithEvent FromJson(const nlohmann::ordered_json& object);
};

}  // namespace bw
