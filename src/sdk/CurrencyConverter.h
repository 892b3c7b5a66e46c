#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/JsonValue.h"
#include "sdk/WWWLoaderResult.h"

namespace bw {

// Prices in any currency turned into US dollars with a table of exchange rates (units of a currency per
// euro), fetched from the maker's currency-rate endpoint. Until rates are loaded no price converts.
class CurrencyConverter {
public:
    // The token of the SDK id settings that holds the endpoint's access key.
    static constexpr const char* AccessKeyToken = "currency_access_key";

    // The base address of the currency-rate endpoint ("http://host:port"), set by the app.
    static void SetServiceHost(std::string host);
    // Asks the endpoint for yesterday's rates (local date) with the build's access key; a failed request
    // or an unreadable reply changes nothing.
    static void Init();
    // The address Init asks, for the given date ("yyyy-MM-dd").
    static std::string RatesUrl(const std::string& host, const std::string& date,
                                const std::string& accessKey);
    // Takes the "rates" object of a successful reply from `peer` as the table; a readable reply without
    // one clears it. A reply that is too large, too deep or malformed is logged with the peer.
    static void ReadReply(const WWWLoaderResult& reply, std::string_view peer);

    // The price in US dollars; none while no rates are loaded or the rates lack either currency.
    static std::optional<double> TryConvertToUSD(std::optional<std::string_view> currencyCode, double price);
    // TryConvertToUSD, 0 when it has no answer.
    static double ConvertToUSD(std::optional<std::string_view> currencyCode, double price);
    // Why a price in this currency has no US dollar value, for the log.
    static std::string UnavailableReason(std::string_view currencyCode);
    static bool HasRates() { return Rates().has_value(); }
    static void ClearRates() { Rates().reset(); }

private:
    static std::optional<JsonObject>& Rates();
    static std::string& Host();
};

}  // namespace bw
