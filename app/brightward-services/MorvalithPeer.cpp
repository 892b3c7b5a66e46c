/*
 * Judges posted analytics events and keeps the tally of the verdicts. A post's text goes through a
 * chain of checks, from size and syntax through field order and layout to the hash, and the first
 * that fails gives the reason for refusal. The checks touch no shared state and run outside the
 * lock; only the counters and the set of ids seen are guarded by the mutex.
 */
#include "MorvalithPeer.h"

#include <array>
#include <string_view>

#include "engine/io/InputLimits.h"
#include "engine/text/Digest.h"

namespace bw::services {
namespace {

// The protocol's fields, in their order.
constexpr std::array<std::string_view, 39> Fields = {"status",
                                                     "euid",
                                                     "uuid",
                                                     "device_id",
                                                     "user_id",
                                                     "is_test",
                                                     "session_id",
                                                     "session_counter",
                                                     "playing_time_in_game",
                                                     "event_name",
                                                     "event_time",
                                                     "event_upload_time",
                                                     "install_time",
                                                     "first_launch_time",
                                                     "bundle_id",
                                                     "is_rooted",
                                                     "platform",
                                                     "os",
                                                     "os_version",
                                                     "gaid",
                                                     "idfa",
                                                     "country",
                                                     "language",
                                                     "has_consent",
                                                     "att_status",
                                                     "appsflyer_device_id",
                                                     "amplitude_device_id",
                                                     "referrer",
                                                     "lib_version",
                                                     "start_version",
                                                     "version",
                                                     "revenue",
                                                     "product_id",
                                                     "validation_data",
                                                     "device_model",
                                                     "device_name",
                                                     "device_carrier",
                                                     "event_properties",
                                                     "user_properties"};

constexpr engine::InputLimits EventLimits{1u << 20, 4};

// No space or line break outside the texts.
bool Compact(std::string_view text) {
    // Tracks whether the scan is inside a quoted text, where blanks are allowed: {"a":"x y"}
    // passes, {"a": 1} does not.
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            return false;
        }
    }
    return true;
}

// Returns the reason for refusal, or an empty string when the event passes; Judge relies on that.
// `event` is filled as soon as the text parses, so a refused verdict may carry it too.
std::string Check(const std::string& text, const std::string& hash, nlohmann::ordered_json& event) {
    try {
        // The limits are checked on the raw text before the parser builds anything from it. A
        // breach reported by exception ends in the same refusal as a syntax error.
        EventLimits.CheckJsonText(text, "the posted event");
        event = nlohmann::ordered_json::parse(text);
    } catch (const std::exception& error) {
        return std::string("the event is no JSON: ") + error.what();
    }
    if (!event.is_object()) return "the event is no object";
    // Must come before the loop: equal sizes keep `index` within Fields, from 0 to 38.
    if (event.size() != Fields.size()) return "the event has " + std::to_string(event.size()) + " fields";
    size_t index = 0;
    // An ordered_json iterates in the order of the posted text, so comparing by position checks
    // the names and their order together. A plain json object would sort its keys and lose that
    // order.
    for (const auto& [name, value] : event.items()) {
        if (name != Fields[index])
            return "field " + std::to_string(index) + " is \"" + name + "\", not \"" +
                   std::string(Fields[index]) + "\"";
        ++index;
    }
    // Needs the posted text, since parsing drops the blanks between tokens.
    if (!Compact(text)) return "the event is not compact";
    // The types are settled here because the conversions below throw on a wrong one, and they
    // stand outside the try block.
    if (!event["event_upload_time"].is_number_integer() || !event["euid"].is_string())
        return "the event has no upload time or id";
    // Equal times pass, and an event time that is no integer is not compared.
    if (event["event_time"].is_number_integer() &&
        event["event_time"].get<long long>() > event["event_upload_time"].get<long long>())
        return "the event time is after the upload time";
    const auto expected = MorvalithPeer::ExpectedHash(event["event_upload_time"].get<long long>(),
                                                      event["euid"].get<std::string>());
    // An exact comparison, so the same digest in upper-case digits is refused.
    if (hash != expected) return "wrong hash";
    return "";
}

}  // namespace

std::string MorvalithPeer::ExpectedHash(long long uploadTime, const std::string& euid) {
    // For the upload time 1700000000 and the id "ab" the hashed text is "1700000000", the salt,
    // then "ab", with no separators. A client must join them in the same way.
    return engine::Sha256Hex(std::to_string(uploadTime) + BW_MORVALITH_SALT + euid);
}

MorvalithPeer::Verdict MorvalithPeer::Judge(const std::string& eventText, const std::string& hash) {
    Verdict verdict;
    // Parsing and hashing are done before the lock is taken, so a large event does not hold up the
    // other request threads.
    verdict.reason = Check(eventText, hash, verdict.event);
    std::lock_guard lock(mutex);
    if (!verdict.reason.empty()) {
        ++rejected;
        return verdict;
    }
    verdict.accepted = true;
    ++accepted;
    // insert reports false for an id already in the set. A duplicate is counted in both numbers:
    // one id posted three times gives 3 accepted and 2 duplicates. Refused events never reach the
    // set, so a corrected post of the same id is not a duplicate.
    if (!seen.insert(verdict.event["euid"].get<std::string>()).second) ++duplicates;
    return verdict;
}

nlohmann::ordered_json MorvalithPeer::Counts() const {
    // One lock for the three numbers, so that they belong to the same moment.
    std::lock_guard lock(mutex);
    return {{"accepted", accepted}, {"duplicates", duplicates}, {"rejected", rejected}};
}

void MorvalithPeer::Clear() {
    std::lock_guard lock(mutex);
    // The ids go with the counters; otherwise an event posted again after a reset would count as a
    // duplicate with no first post in the tally.
    seen.clear();
    accepted = duplicates = rejected = 0;
}

}  // namespace bw::services
