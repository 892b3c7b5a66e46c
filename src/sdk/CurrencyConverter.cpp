/*
 * Loads a table of currency rates and converts prices to US dollars with it. Init requests the
 * table, ReadReply stores it when the answer arrives, and the conversions use whatever table is
 * held at that moment. SetServiceHost has to come before Init, which builds the address at once.
 * Until a table has been stored, TryConvertToUSD gives none and ConvertToUSD gives 0.
 */
#include "sdk/CurrencyConverter.h"

#include <cmath>

#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextCase.h"
#include "sdk/Json.h"
#include "sdk/TokenInformation.h"
#include "sdk/WWWLoader.h"

namespace bw {
namespace {

constexpr const char* Context = "CurrencyConverter";
constexpr float RatesTimeout = 20;

// A JSON number may be held as a double or as either integer type, so a rate written as 1 is
// accepted as well as 1.0. Other values, such as a number in quotes, give none.
std::optional<double> NumberOf(const JsonValue& value) {
    if (const auto* d = value.As<double>()) return *d;
    if (const auto* i = value.As<int64_t>()) return static_cast<double>(*i);
    if (const auto* u = value.As<uint64_t>()) return static_cast<double>(*u);
    return std::nullopt;
}

std::string Upper(std::string_view code) {
    return engine::TextCase::ToUpper(code, engine::Culture::Invariant());
}

}  // namespace

// An empty optional means that no table is held, which differs from a table without entries.
std::optional<JsonObject>& CurrencyConverter::Rates() {
    static std::optional<JsonObject> currencyValues;
    return currencyValues;
}

std::string& CurrencyConverter::Host() {
    static std::string host;
    return host;
}

void CurrencyConverter::SetServiceHost(std::string host) {
    Host() = std::move(host);
}

std::string CurrencyConverter::RatesUrl(const std::string& host, const std::string& date,
                                        const std::string& accessKey) {
    return host + "/currency/" + date + "/?access_key=" + accessKey + "&base=EUR";
}

void CurrencyConverter::Init() {
    // Asks for the day before the current one. The invariant culture keeps the device's calendar
    // and digits out of the address.
    const std::string date =
        engine::DateTime::Now().AddDays(-1).ToString("yyyy-MM-dd", engine::Culture::Invariant());
    engine::Log::Info("LOADING: CurrencyConverter for date " + date);
    // The access key is a secret of the build: the log names the endpoint without it.
    const std::string peer = Host() + "/currency/" + date + "/";
    // `peer` is captured by value because the reply can arrive after Init has returned.
    WWWLoader::Load(RatesUrl(Host(), date, TokenInformation::GetTokenByName(AccessKeyToken)), RatesTimeout,
                    [peer](const WWWLoaderResult& reply) { ReadReply(reply, peer); });
}

void CurrencyConverter::ReadReply(const WWWLoaderResult& reply, std::string_view peer) {
    const std::string source = "the currency rates of " + std::string(peer);
    // A failed load leaves the table from an earlier load in use.
    if (reply.Status != WWWLoaderResultStatus::Success) {
        engine::Log::Warning(
            "Currency rates could not be loaded from " + std::string(peer) + ": " + reply.Result, Context);
        return;
    }
    try {
        // The limits are checked before parsing, so a text beyond them never reaches the parser.
        engine::InputLimits::RemoteReply().CheckJsonText(reply.Result, source);
    } catch (const engine::InputLimitError& error) {
        engine::Log::Warning(error.what(), Context);
        return;
    }
    const JsonValue body = Json::Deserialize(reply.Result, source);
    const auto* object = body.As<JsonObject>();
    if (!object) {
        engine::Log::Warning(source + " are no JSON object; the rates are unchanged", Context);
        return;
    }
    const JsonValue* rates = object->Find("rates");
    if (rates && rates->As<JsonObject>()) {
        Rates() = *rates->As<JsonObject>();
        engine::Log::Info("Currency rates loaded: " + std::to_string(Rates()->Size()) + " currencies",
                          Context);
    } else {
        // Unlike the failures above, an object without rates discards the table already held.
        Rates().reset();
        engine::Log::Warning(source + " hold no \"rates\" object; no prices convert", Context);
    }
}

std::optional<double> CurrencyConverter::TryConvertToUSD(std::optional<std::string_view> currencyCode,
                                                         double price) {
    if (!currencyCode || !Rates()) return std::nullopt;
    const JsonValue* rate = Rates()->Find(Upper(*currencyCode));
    const JsonValue* usd = Rates()->Find("USD");
    if (!rate || !usd) return std::nullopt;
    const auto rateValue = NumberOf(*rate);
    const auto usdValue = NumberOf(*usd);
    if (!rateValue || !usdValue) return std::nullopt;
    // Goes through the base currency. With GBP at 0.88 and USD at 1.1, a price of 8.8 GBP is 10 in
    // the base and 11 USD.
    const double result = *usdValue * (price / *rateValue);
    // A rate of 0 makes the division infinite, or not a number for a price of 0; both become none.
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

double CurrencyConverter::ConvertToUSD(std::optional<std::string_view> currencyCode, double price) {
    // 0 can mean a free item or a failed conversion; TryConvertToUSD tells them apart.
    return TryConvertToUSD(currencyCode, price).value_or(0);
}

// Repeats the checks of TryConvertToUSD to find the one that failed. Call it only after a failure,
// since the last line is reached by elimination.
std::string CurrencyConverter::UnavailableReason(std::string_view currencyCode) {
    if (!Rates()) return "no currency rates are loaded";
    const std::string code = Upper(currencyCode);
    for (const std::string& needed : {code, std::string("USD")}) {
        const JsonValue* rate = Rates()->Find(needed);
        if (!rate) return "the rates have no " + needed;
        if (!NumberOf(*rate)) return "the rate of " + needed + " is no number";
    }
    return "the rate of " + code + " gives no finite price";
}

}  // namespace bw
