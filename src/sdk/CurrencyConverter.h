#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/JsonValue.h"
#include "sdk/WWWLoaderResult.h"

namespace bw {

// Prices in any currency turned into US dollars with a table of exchange rates (units of a currency per
// euro), fetched from the maker's currency-rate endpoint. Until rates are loaded every conversion is 0.
class CurrencyConverter {
public:
    // Asks `host` for yesterday's rates (local date) with the build's access key; a failed request or an
    // unreadable reply changes nothing.
    static void Init(const std::string& host, const std::string& accessKey);
    // The address Init asks, for the given date ("yyyy-MM-dd").
    static std::string RatesUrl(const std::string& host, const std::string& date,
                                const std::string& accessKey);
    // Takes the "rates" object of a successful reply as the table; a reply without one clears it.
    static void ReadReply(const WWWLoaderResult& reply);

    static double ConvertToUSD(std::optional<std::string_view> currencyCode, double price);
    static bool HasRates() { return Rates().has_value(); }
    static void ClearRates() { Rates().reset(); }

private:
    static std::optional<JsonObject>& Rates();
};

}  // namespace bw
