#include "sdk/purchases/RuPurchasesLoader.h"

#include <cctype>
#include <exception>

#include "engine/log/Log.h"
#include "sdk/WWWLoader.h"

namespace bw {
namespace {

constexpr const char* Context = "PurchaserRu";
// No time-out: the server's answer is awaited however long it takes.
constexpr float NoTimeout = 0;

}  // namespace

std::string RuPurchasesLoader::PercentEncode(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(Digits[c >> 4]);
            encoded.push_back(Digits[c & 15]);
        }
    }
    return encoded;
}

void RuPurchasesLoader::LoadPurchasesOfUser(const std::string& server, const std::string& userId,
                                            RuPurchases saved, engine::LifetimeRef alive,
                                            std::function<void(RuPurchases)> onLoaded,
                                            std::function<void()> onLoadError) {
    const std::string url = server + std::string(Path) + "?a=list&user_id=" + PercentEncode(userId);
    WWWLoader::Load(url, NoTimeout,
                    [server, saved = std::move(saved), alive, onLoaded = std::move(onLoaded),
                     onLoadError = std::move(onLoadError)](const WWWLoaderResult& result) {
                        if (!alive.IsAlive()) return;
                        if (result.Status != WWWLoaderResultStatus::Success) {
                            engine::Log::Error("The order list of the payment server " + server +
                                                   " could not be loaded: " + result.Result,
                                               Context);
                            onLoadError();
                            return;
                        }
                        RuPurchases loaded;
                        try {
                            loaded = RuPurchases::FromJson(result.Result, "the reply of " + server);
                        } catch (const std::exception& error) {
                            engine::Log::Error(std::string(error.what()) + ": the saved list is used",
                                               Context);
                            onLoadError();
                            return;
                        }
                        onLoaded(RuPurchases::MergeServerList(std::move(loaded), saved));
                    });
}

void RuPurchasesLoader::ConsumeOrder(const std::string& server, const std::string& orderId) {
    WWWLoader::Load(server + std::string(Path) + "?a=consume&order_id=" + PercentEncode(orderId), NoTimeout,
                    [](const WWWLoaderResult&) {});
}

}  // namespace bw
