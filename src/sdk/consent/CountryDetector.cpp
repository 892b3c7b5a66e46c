/*
 * Finds the player's country and whether it counts as a GDPR country, trying the SIM card first,
 * then a web service, then the locale. DetectCountry answers at once when the country is known or
 * the SIM gives one; otherwise the callback waits in the run's state until OnServiceReply has
 * settled the result. Callers that arrive while a request is out share its reply. The result and
 * the waiting callbacks live in one state object that is replaced when a new run begins.
 */
#include "sdk/consent/CountryDetector.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/text/Culture.h"
#include "foundation/SingletonUtility.h"
#include "platform/KorvApplication.h"
#include "sdk/WWWLoader.h"

namespace bw {
namespace {

// Consulted for SIM and locale answers only; a service reply brings its own flag. Entries must be
// upper case, because TryNative compares them with the upper-cased answer.
constexpr std::array<std::string_view, 37> GdprList = {
    "AT", "BE", "BG", "CY", "CH", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO",
    "PL", "PT", "RO", "SE", "SI", "SK", "UK", "HK", "CN", "SG", "US"};

// What one run of the game has found; a new run (a test's) starts afresh.
struct RunState {
    engine::LifetimeRef run;
    std::string country;
    std::string source;
    bool gdpr = false;
    std::vector<CountryDetector::Callback> listeners;
    bool requesting = false;
    std::string host;
};

// A reset drops the host along with the result, so SetServiceHost has to be called again in a new
// run.
RunState& State() {
    static RunState state;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    if (!state.run.IsAlive() || state.run.IsBound() != run.IsBound()) {
        state = RunState{};
        state.run = run;
    }
    return state;
}

// Compares ASCII ranges, so the outcome does not depend on the process locale; empty text is
// refused.
bool IsLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// The result is a view into the argument's text and is valid only as long as that text.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

void Found(std::string country, const char* source, bool gdpr) {
    RunState& state = State();
    state.country = std::move(country);
    state.source = source;
    state.gdpr = gdpr;
    engine::Log::Info("CountryDetector detect country " + state.country + " from " + source +
                      ", GDPR=" + (gdpr ? "True" : "False"));
}

platform::KorvApplication* NativeSdk() {
    engine::World* world = SingletonUtility::World();
    return world ? world->Services().Find<platform::KorvApplication>() : nullptr;
}

// The SIM card's or the locale's country, accepted only as letters with at least two of them.
bool TryNative(std::string (platform::KorvApplication::*ask)() const, const char* source) {
    platform::KorvApplication* native = NativeSdk();
    if (!native) return false;
    std::string answer;
    try {
        answer = (native->*ask)();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "CountryDetector");
        return false;
    }
    // The letters are checked on the untrimmed answer, so "DE " is refused as well as "D".
    if (Trim(answer).size() < 2 || !IsLetters(answer)) return false;
    // The invariant culture keeps the device's language out of the conversion: "it" becomes "IT"
    // and is found in the list.
    const std::string upper = engine::Culture::Invariant().ToUpper(answer);
    Found(upper, source, std::find(GdprList.begin(), GdprList.end(), upper) != GdprList.end());
    return true;
}

void OnServiceReply(const WWWLoaderResult& result) {
    RunState& state = State();
    // Cleared before the listeners run, or a detection started by one of them would wait for a
    // reply that is not coming.
    state.requesting = false;
    const auto reply = result.Status == WWWLoaderResultStatus::Success
                           ? CountryDetector::ParseReply(result.Result)
                           : std::nullopt;
    if (reply) {
        Found(reply->country, "ip", reply->gdpr);
    } else {
        if (result.Status == WWWLoaderResultStatus::Success)
            engine::Log::Warning("The country service's reply is not \"flag,code\": " +
                                     std::string(Trim(result.Result).substr(0, 80)),
                                 "CountryDetector");
        // When the locale gives nothing either, the country stays empty, the listeners receive an
        // empty string, and the next DetectCountry tries again.
        TryNative(&platform::KorvApplication::getCountryFromLocale, "locale");
    }
    // The listeners may start a new detection: they are taken out first.
    auto listeners = std::exchange(state.listeners, {});
    // A copy, so that a listener that changes the state does not change what the remaining ones
    // are given.
    const std::string country = state.country;
    for (auto& listener : listeners) listener(country);
}

}  // namespace

std::span<const std::string_view> CountryDetector::GdprCountries() {
    return GdprList;
}

const std::string& CountryDetector::Country() {
    return State().country;
}

const std::string& CountryDetector::CountrySource() {
    return State().source;
}

bool CountryDetector::IsGdprCountry() {
    return State().gdpr;
}

void CountryDetector::SetServiceHost(std::string host) {
    State().host = std::move(host);
}

// Accepts exactly one comma, with blanks allowed around both parts: "1, DE" gives true and "DE",
// while "2,DE", "1,D" and "1,DE,x" give nothing. The code's case is left as sent.
std::optional<CountryDetector::ServiceReply> CountryDetector::ParseReply(std::string_view body) {
    const std::string_view text = Trim(body);
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view flag = Trim(text.substr(0, comma));
    const std::string_view code = Trim(text.substr(comma + 1));
    if ((flag != "0" && flag != "1") || code.size() < 2 || !IsLetters(code)) return std::nullopt;
    return ServiceReply{flag == "1", std::string(code)};
}

void CountryDetector::DetectCountry(Callback onComplete) {
    RunState& state = State();
    // A known country ends the test before the SIM is asked again. On this path the callback runs
    // before DetectCountry returns.
    if (!state.country.empty() || TryNative(&platform::KorvApplication::getCountry, "sim")) {
        if (onComplete) onComplete(state.country);
        return;
    }
    // Queued before the check for a running request, so a second caller is still answered by the
    // first one's reply.
    if (onComplete) state.listeners.push_back(std::move(onComplete));
    if (state.requesting) return;
    if (state.host.empty()) {
        // Takes the ordinary reply path with a failure, so the locale is tried and the callback
        // just queued runs before this call returns.
        OnServiceReply({WWWLoaderResultStatus::Fail, "no country service is set"});
        return;
    }
    // Set before Load, so that a reply delivered during the call could not have its reset of the
    // flag overwritten.
    state.requesting = true;
    WWWLoader::Load(state.host + std::string(ServicePath), ServiceTimeout, OnServiceReply);
}

}  // namespace bw
