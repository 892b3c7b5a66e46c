#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "platform/Product.h"
#include "sdk/JsonValue.h"

namespace bw::engine {
class Preferences;
}

namespace bw {
class IKorvenit;
}

namespace bw::analytics {

// The device service of the running world, or none (between runs, or where the platform has none). The
// wrappers outlive no run but ask each time, so they never keep a service of a run that has ended.
template <class T>
T* Service() {
    engine::World* world = SingletonUtility::World();
    return world ? world->Services().Find<T>() : nullptr;
}

// Runs actions on the main thread after a delay of real time, through the SDK, as long as their owner
// lives: an action whose owner has ended is dropped. Given its SDK, any thread may call Later.
class DelayedCalls {
public:
    // Without an SDK it asks the locator at each call (main thread only).
    explicit DelayedCalls(IKorvenit* sdk = nullptr) : sdk(sdk) {}

    void Later(float delay, std::function<void()> action);

private:
    IKorvenit* sdk;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

// The data the game's analytics attach to the next revenue or purchase event of a wrapper. The game may
// hand several wrappers one dictionary: what the wrapper called first adds, the next one sees too.
using ImpressionParameters = std::shared_ptr<JsonObject>;

// Whole seconds since 2010-01-01 00:00 UTC, the wrappers' clock of first starts.
int64_t SecondsSince2010();

// The boxed value as text: a text as it is, none as "", a boolean as "True" or "False", a number in its
// general format, a list or object as its JSON text.
std::string TextOf(const JsonValue& value);

// At most `count` characters (code points) of a UTF-8 text, never half of one.
std::string Cut(std::string_view text, size_t count);

// A stored first start: the whole seconds of the text when it is an integer above 0, else none.
std::optional<int64_t> StoredSeconds(const std::string& text);

// The first start kept under `key`: stored as now when missing; the stored value when it is a number
// above 0, else none.
std::optional<int64_t> FirstStart(engine::Preferences& preferences, const std::string& key);

// Counts one rewarded ad under `key`; the new count when it is one of the tiers 1, 3, 10, 20, 100, 300.
std::optional<int> CountRewarded(engine::Preferences& preferences, const std::string& key);

// Sends "retention_1" once, on the second day after the first start: true when it is due now (the
// preference is then set). `firstStartKey` is stored first when missing.
bool RetentionDue(engine::Preferences& preferences, const std::string& firstStartKey,
                  const std::string& retentionKey);

// The store receipt of a purchase, read as JSON, and its "Payload" read again: the "json" and
// "signature" texts. Throws std::runtime_error naming what is missing.
struct PurchaseReceipt {
    std::string json;
    std::string signature;
};
PurchaseReceipt ReadReceipt(const platform::Product& product);

}  // namespace bw::analytics
