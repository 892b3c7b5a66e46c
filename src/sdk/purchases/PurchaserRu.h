#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "platform/ObjectMessages.h"
#include "sdk/purchases/IRuPurchaser.h"
#include "sdk/purchases/RuPurchases.h"

namespace bw {

namespace platform {
class BankPayments;
}

// The rouble payment path, a component the store component adds to its own object. Its start loads the
// player's orders from the payment server (the saved list when that fails) and reads the switch table,
// both at once; once the orders are in, the paid ones are delivered, the object is renamed
// "Purchaser2Ru" (where the bank library's answers go) and the bank library is started. Payments go to
// the bank library one at a time, only while the switch is on; a paid answer is delivered and reported to
// the server. The order list is saved in the preference "completedPurchases" after every change. Main
// thread only.
class PurchaserRu final : public engine::Component,
                          public IRuPurchaser,
                          public platform::IObjectMessageReceiver {
public:
    static constexpr const char* ObjectName = "Purchaser2Ru";
    static constexpr const char* StatusOperation = "OnPurchaseChanged";
    // How long one source of the switch table may take.
    static constexpr float SwitchTimeout = 5;

    void Init(std::vector<RuProductInfo> products, IRuPurchaserListener& listener) override;
    void Buy(const std::string& sku) override;
    // The bank library's status "productId|code|orderId"; the code "1" is a payment.
    void OnPurchaseChanged(const std::string& status);
    bool OnObjectMessage(const std::string& operation, const std::string& argument) override;

    bool IsInited() const { return isInited; }
    bool IsInProgress() const { return isInProgress; }
    const std::vector<RuProductInfo>& Products() const { return products; }
    const RuPurchases& Purchases() const { return purchases; }
    const RuProductInfo* GetProductById(const std::string& id) const;

    // The switch table's answer for the run, shared by every path; off until it has arrived.
    static bool IsEnabledRemotely();
    static void SetEnabledRemotely(bool enabled);

    // The switch of `applicationId` in a switch table (lines of tab-separated cells: the application id in
    // any letter case, then its flag; off only for "0", blanks aside); none without its row.
    static std::optional<bool> ReadSwitch(const std::string& table, const std::string& applicationId);
    // The player's id at the payment server.
    static std::string UserId();
    // Seconds since 1970-01-01 UTC for the order ids (the system clock unless a test sets it).
    void SetClock(std::function<int32_t()> now) { clock = std::move(now); }

protected:
    void OnDestroy() override;

private:
    void FetchConfig(int attempt);
    void ConfigLoaded(int attempt, const std::string& table);
    void IntiSdkFinal(RuPurchases list);
    void TryConsumePurchase(size_t index);
    void OnBoughtInternal(const RuPurchase& order);
    void BuyInternal(const std::string& sku);
    void OnFailedToBoughtInternal(const std::string& id, const std::string& error);
    void Deliver(size_t index);
    // The product, or one that carries only the id for an order of a product the path does not sell.
    RuProductInfo ProductOrUnknown(const std::string& id) const;
    RuPurchases LoadSaved() const;
    void Save();
    template <class F>
    auto WhileAlive(F action) {
        return [alive = life.Ref(), action](auto&&... args) {
            if (alive.IsAlive()) action(args...);
        };
    }

    std::vector<RuProductInfo> products;
    IRuPurchaserListener* listener = nullptr;
    platform::BankPayments* sdk = nullptr;
    RuPurchases purchases;
    bool isStarting = false;
    bool isInited = false;
    bool isInProgress = false;
    std::function<int32_t()> clock;
    engine::Lifetime life;
};

}  // namespace bw
