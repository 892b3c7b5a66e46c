#include "sdk/CurrencyConverter.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextCase.h"
#include "sdk/Json.h"
#include "sdk/WWWLoader.h"

namespace bw {
namespace {

constexpr float RatesTimeout = 20;

std::optional<double> NumberOf(const JsonValue& value) {
    if (const auto* d = value.As<double>()) return *d;
    if (const auto* i = value.As<int64_t>()) return static_cast<double>(*i);
    if (const auto* u = value.As<uint64_t>()) return static_cast<double>(*u);
    return std::nullopt;
}

}  // namespace

std::optional<JsonObject>& CurrencyConverter::Rates() {
    static std::optional<JsonObject> currencyValues;
    return currencyValues;
}

std::string CurrencyConverter::RatesUrl(const std::string& host, const std::string& date,
                                        const std::string& accessKey) {
    return host + "/currency/" + date + "/?access_key=" + accessKey + "&base=EUR";
}

void CurrencyConverter::Init(const std::string& host, const std::string& accessKey) {
    const std::string date =
        engine::DateTime::Now().AddDays(-1).ToString("yyyy-MM-dd", engine::Culture::Invariant());
    engine::Log::Info("LOADING: CurrencyConverter for date " + date);
    WWWLoader::Load(RatesUrl(host, date, accessKey), RatesTimeout,
                    [](const WWWLoaderResult& reply) { ReadReply(reply); });
}

void CurrencyConverter::ReadReply(const WWWLoaderResult& reply) {
    if (reply.Status != WWWLoaderResultStatus::Success) {
        engine::Log::Warning("Currency rates could not be loaded: " + reply.Result, "CurrencyConverter");
        return;
    }
    const JsonValue body = Json::Deserialize(reply.Result, "the currency-rate reply");
    const auto* object = body.As<JsonObject>();
    if (!object) return;
    const JsonValue* rates = object->Find("rates");
    if (rates && rates->As<JsonObject>()) {
        Rates() = *rates->As<JsonObject>();
    } else {
        Rates().reset();
    }
}

double CurrencyConverter::ConvertToUSD(std::optional<std::string_view> currencyCode, double price) {
    if (!currencyCode || !Rates()) return 0;
    const std::string code = engine::TextCase::ToUpper(*currencyCode, engine::Culture::Invariant());
    const JsonValue* rate = Rates()->Find(code);
    const JsonValue* usd = Rates()->Find("USD");
    if (!rate || !usd) return 0;
    const auto rateValue = NumberOf(*rate);
    const auto usdValue = NumberOf(*usd);
    if (!rateValue || !usdValue) return 0;
    const double result = *usdValue * (price / *rateValue);
    return std::isfinite(result) ? result : 0;
}

}  // namespace bw
