/*
 * Holds the helpers shared by the analytics wrappers: delayed actions, text conversion,
 * first-start and rewarded-ad bookkeeping, and receipt parsing. Times are whole seconds since
 * 2010, kept in the preferences as text; FirstStart writes them, StoredSeconds checks them and
 * RetentionDue measures from them.
 */
#include "sdk/analytics/AnalyticsSupport.h"

#include <cmath>
#include <stdexcept>

#include "engine/io/Preferences.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "sdk/Json.h"
#include "sdk/KorvenitLocator.h"

namespace bw::analytics {
namespace {

constexpr int64_t SecondsPerDay = 86400;
constexpr int RewardedTiers[] = {1, 3, 10, 20, 100, 300};

}  // namespace

std::optional<int64_t> StoredSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    size_t used = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Trailing characters make the text invalid: "12x" parses as 12 but uses two of three
    // characters, so the result is none, as for "0" and "-5".
    if (used != text.size() || value <= 0) return std::nullopt;
    return value;
}

void DelayedCalls::Later(float delay, std::function<void()> action) {
    IKorvenit& target = sdk ? *sdk : KorvenitLocator::getPlugin();
    // The action holds only a weak reference to the owner's flag, so waiting does not keep the
    // owner alive. Copies of a DelayedCalls share the flag, and actions run while one of them
    // lives.
    target.ExecuteWithDelay(delay, [owner = std::weak_ptr<const bool>(alive), action = std::move(action)] {
        if (!owner.expired()) action();
    });
}

int64_t SecondsSince2010() {
    static const int64_t epoch2010 = engine::DateTime(2010, 1, 1, 0, 0, 0).Ticks();
    const int64_t ticks = engine::DateTime::UtcNow().Ticks() - epoch2010;
    return ticks / engine::TimeSpan::TicksPerSecond;
}

std::string TextOf(const JsonValue& value) {
    // Texts are returned before Serialize is reached, which would put them in JSON quotes.
    if (const auto* text = value.As<std::string>()) return *text;
    if (value.IsNull()) return "";
    if (const auto* flag = value.As<bool>()) return *flag ? "True" : "False";
    return Json::Serialize(value);
}

std::string Cut(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
        // One step takes a lead byte and the continuation bytes after it: cutting "éa" to 1 gives
        // end = 2, both bytes of "é".
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

std::optional<int64_t> FirstStart(engine::Preferences& preferences, const std::string& key) {
    std::string stored = preferences.GetString(key);
    if (stored.empty()) {
        stored = std::to_string(SecondsSince2010());
        preferences.SetString(key, stored);
    }
    // A stored text that is not valid is left in place and gives none.
    return StoredSeconds(stored);
}

std::optional<int> CountRewarded(engine::Preferences& preferences, const std::string& key) {
    const int count = preferences.GetInt(key) + 1;
    // Stored before the tiers are checked, so ads between tiers count too: the 10th returns 10,
    // the 11th none.
    preferences.SetInt(key, count);
    for (int tier : RewardedTiers) {
        if (count == tier) return count;
    }
    return std::nullopt;
}

bool RetentionDue(engine::Preferences& preferences, const std::string& firstStartKey,
                  const std::string& retentionKey) {
    // Runs before the sent mark is tested, so the first start is recorded in either case.
    const auto first = FirstStart(preferences, firstStartKey);
    if (preferences.GetInt(retentionKey) > 0 || !first) return false;
    const int64_t since = SecondsSince2010() - *first;
    // The window is half open: 86400 and 172799 seconds are due, 86399 and 172800 are not.
    if (since < SecondsPerDay || since >= 2 * SecondsPerDay) return false;
    preferences.SetInt(retentionKey, 1);
    return true;
}

PurchaseReceipt ReadReceipt(const platform::Product& product) {
    const JsonValue receipt = Json::Deserialize(product.receipt, "the receipt of " + product.definitionId);
    const auto* receiptObject = receipt.As<JsonObject>();
    const JsonValue* payloadText = receiptObject ? receiptObject->Find("Payload") : nullptr;
    if (!payloadText || !payloadText->As<std::string>())
        throw std::runtime_error("the receipt of " + product.definitionId + " has no Payload");
    const JsonValue payload =
        Json::Deserialize(*payloadText->As<std::string>(), "the payload of " + product.definitionId);
    const auto* payloadObject = payload.As<JsonObject>();
    if (!payloadObject) throw std::runtime_error("the payload of " + product.definitionId + " is no object");
    PurchaseReceipt parts;
    // A missing "json" or "signature" leaves its part empty and does not throw.
    if (const JsonValue* json = payloadObject->Find("json")) parts.json = TextOf(*json);
    if (const JsonValue* signature = payloadObject->Find("signature")) parts.signature = TextOf(*signature);
    return parts;
}

}  // namespace bw::analytics
