#include "sdk/purchases/PurchaserRu.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "platform/DeviceInfo.h"
#include "platform/bank/BankPayments.h"
#include "sdk/WWWLoader.h"
#include "sdk/purchases/PurchaserRuSettings.h"
#include "sdk/purchases/RuPurchaseUtils.h"
#include "sdk/purchases/RuPurchasesLoader.h"

namespace bw {
namespace {

constexpr const char* Context = "PurchaserRu";
bool enabledRemotely = false;

void Info(const std::string& message) {
    engine::Log::Info(message, Context);
}

std::string Trim(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

int32_t SystemSeconds() {
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

bool PurchaserRu::IsEnabledRemotely() {
    return enabledRemotely;
}

void PurchaserRu::SetEnabledRemotely(bool enabled) {
    enabledRemotely = enabled;
}

std::string PurchaserRu::UserId() {
    return RuPurchaseUtils::GetUserId(PurchaserRuSettings::Current().applicationId,
                                      platform::DeviceInfo::UniqueIdentifier());
}

const RuProductInfo* PurchaserRu::GetProductById(const std::string& id) const {
    for (const RuProductInfo& product : products) {
        if (product.Id == id) return &product;
    }
    return nullptr;
}

RuProductInfo PurchaserRu::ProductOrUnknown(const std::string& id) const {
    if (const RuProductInfo* product = GetProductById(id)) return *product;
    RuProductInfo unknown;
    unknown.Id = id;
    return unknown;
}

void PurchaserRu::OnDestroy() {
    life.End();
    listener = nullptr;
}

void PurchaserRu::Init(std::vector<RuProductInfo> given, IRuPurchaserListener& owner) {
    if (isInited || isStarting) return;
    isStarting = true;
    products = std::move(given);
    listener = &owner;
    RuPurchasesLoader::LoadPurchasesOfUser(
        PurchaserRuSettings::Current().paymentServer, UserId(), LoadSaved(), life.Ref(),
        [this](RuPurchases loaded) { IntiSdkFinal(std::move(loaded)); },
        [this] { IntiSdkFinal(LoadSaved()); });
    FetchConfig(0);
}

RuPurchases PurchaserRu::LoadSaved() const {
    auto* preferences = GetWorld().Services().Find<engine::Preferences>();
    if (!preferences) return {};
    try {
        return RuPurchaseUtils::LoadCompletedPurchases(*preferences);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(error.what()) + ": the path starts with no saved orders", Context);
        return {};
    }
}

void PurchaserRu::Save() {
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>())
        RuPurchaseUtils::SaveCompletedPurchases(*preferences, purchases);
}

void PurchaserRu::FetchConfig(int attempt) {
    SetEnabledRemotely(false);
    const auto& sources = PurchaserRuSettings::Current().switchSources;
    if (attempt > static_cast<int>(sources.size()) - 1) return;
    const std::string& source = sources[static_cast<size_t>(std::max(attempt, 0))];
    try {
        WWWLoader::Load(
            source, SwitchTimeout, WhileAlive([this, attempt](const WWWLoaderResult& result) {
                if (result.Status == WWWLoaderResultStatus::Success) {
                    ConfigLoaded(attempt, result.Result);
                    return;
                }
                Info(engine::CompositeFormat::FormatInvariant("{0} IsEnabled = false (not loaded, try {1})",
                                                              std::string(Context), attempt));
                FetchConfig(attempt + 1);
            }));
    } catch (const std::exception& error) {
        Info(engine::CompositeFormat::FormatInvariant("{0} IsEnabled = {1} (exception {2})",
                                                      std::string(Context), IsEnabledRemotely(), attempt));
        FetchConfig(attempt + 1);
    }
}

std::optional<bool> PurchaserRu::ReadSwitch(const std::string& table, const std::string& applicationId) {
    const std::string application = Lower(applicationId);
    for (const std::string& line : Split(table, '\n')) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() < 2 || Lower(Trim(cells[0])) != application) continue;
        return Trim(cells[1]) != "0";
    }
    return std::nullopt;
}

void PurchaserRu::ConfigLoaded(int attempt, const std::string& table) {
    SetEnabledRemotely(ReadSwitch(table, PurchaserRuSettings::Current().applicationId).value_or(false));
    Info(engine::CompositeFormat::FormatInvariant("{0} IsEnabled = {1} (loaded {2})", std::string(Context),
                                                  IsEnabledRemotely(), attempt));
}

void PurchaserRu::IntiSdkFinal(RuPurchases list) {
    purchases = std::move(list);
    for (size_t i = 0; i < purchases.List.size(); ++i) TryConsumePurchase(i);
    Save();
    Object().SetName(ObjectName);
    isStarting = false;
    try {
        sdk = GetWorld().Services().Find<platform::BankPayments>();
        if (!sdk) throw std::runtime_error("the bank payment library is not installed");
        const auto& settings = PurchaserRuSettings::Current();
        sdk->init(GetWorld(), settings.terminalKey, settings.publicKey, false);
    } catch (const std::exception& error) {
        sdk = nullptr;
        Info(std::string("Unable to init IAP SDK: ") + error.what());
        // A path whose bank library did not start takes no payments: it ends with the failure alone.
        try {
            if (listener) listener->OnRuFailInited();
        } catch (const std::exception& thrown) {
            engine::Log::Error(thrown.what(), Context);
        }
        return;
    }
    isInited = true;
    try {
        if (listener) listener->OnRuInited();
    } catch (const std::exception& thrown) {
        engine::Log::Error(thrown.what(), Context);
    }
}

void PurchaserRu::TryConsumePurchase(size_t index) {
    const RuPurchase& order = purchases.List[index];
    if (!order.IsPaid) return;
    Info(engine::CompositeFormat::FormatInvariant("{0}  Found completed purchase {1}, consumed? {2}",
                                                  std::string(Context), order.Id, order.IsConsumed));
    const RuProductInfo* product = GetProductById(order.Id);
    if (!product) return;
    if (product->Type != RuProductInfo::ProductType::NonConsumable && order.IsConsumed) return;
    Deliver(index);
}

// Delivers a paid order and reports it consumed; a delivery that fails leaves it unconsumed, so it is
// delivered again at the next start.
void PurchaserRu::Deliver(size_t index) {
    try {
        OnBoughtInternal(purchases.List[index]);
        RuPurchase& order = purchases.List[index];
        order.IsConsumed = true;
        RuPurchasesLoader::ConsumeOrder(PurchaserRuSettings::Current().paymentServer, order.OrderId);
    } catch (const std::exception& error) {
        engine::Log::Error(
            "The order " + purchases.List[index].OrderId + " was not delivered: " + error.what(), Context);
    }
}

void PurchaserRu::OnBoughtInternal(const RuPurchase& order) {
    Info("PurchaserRu Successfully bought " + order.Id + ", order " + order.OrderId);
    if (listener) listener->OnRuBought(order, ProductOrUnknown(order.Id));
}

void PurchaserRu::Buy(const std::string& sku) {
    if (!IsEnabledRemotely() || !isInited || !sdk || isInProgress) return;
    BuyInternal(sku);
}

void PurchaserRu::BuyInternal(const std::string& sku) {
    const RuProductInfo* product = GetProductById(sku);
    if (!product) {
        OnFailedToBoughtInternal(sku, "Product " + sku + " not found");
        return;
    }
    const std::string userId = UserId();
    const std::string orderId =
        RuPurchaseUtils::GenerateOrderId(userId, *product, purchases, clock ? clock() : SystemSeconds());
    if (RuPurchase* existing = purchases.GetByOrderId(orderId)) {
        if (existing->IsPaid) {
            const size_t index = static_cast<size_t>(existing - purchases.List.data());
            OnFailedToBoughtInternal(sku, "Item already bought");
            TryConsumePurchase(index);
            Save();
            return;
        }
    } else {
        purchases.List.push_back({sku, orderId, false, false});
        Save();
    }
    isInProgress = true;
    try {
        sdk->buy(userId, product->Id, orderId, product->Title, product->Desc, product->PriceX100);
    } catch (const std::exception& error) {
        isInProgress = false;
        OnFailedToBoughtInternal(sku, error.what());
    }
}

bool PurchaserRu::OnObjectMessage(const std::string& operation, const std::string& argument) {
    if (operation != StatusOperation) return false;
    OnPurchaseChanged(argument);
    return true;
}

void PurchaserRu::OnPurchaseChanged(const std::string& status) {
    isInProgress = false;
    const std::vector<std::string> parts = Split(status, '|');
    const std::string& id = parts[0];
    if (parts.size() < 3) {
        OnFailedToBoughtInternal(id, "Внутренняя ошибка, попробуйте позже.");
        return;
    }
    const std::string orderId = Trim(parts[2]);
    if (parts[1] != "1") {
        OnFailedToBoughtInternal(id, "Покупка отменена.");
        return;
    }
    RuPurchase* order = purchases.GetByOrderId(orderId);
    if (!order) {
        purchases.List.push_back({id, orderId, false, false});
        Save();
        order = &purchases.List.back();
    }
    const size_t index = static_cast<size_t>(order - purchases.List.data());
    order->IsPaid = true;
    Save();
    try {
        if (listener) listener->OnRuPaidEvent(purchases.List[index], ProductOrUnknown(id));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what(), Context);
    }
    Deliver(index);
    Save();
}

void PurchaserRu::OnFailedToBoughtInternal(const std::string& id, const std::string& error) {
    Info("PurchaserRu Fail to buy " + id + ": " + error);
    if (listener) listener->OnRuFailedToBought(id, error);
}

}  // namespace bw
