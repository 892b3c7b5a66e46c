#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/trade/IMoney.h"
#include "core/trade/ITrader.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeInfo.h"
#include "core/trade/TradeSlot.h"
#include "core/trade/TradeTypes.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"
#include "foundation/persistence/SlotsFactory.h"

namespace bw::test {

// Money of any currency name, such as a misspelt one or one whose trader comes from elsewhere.
class AnyMoney final : public IMoney {
public:
    AnyMoney(std::string currency, double amount) : currency(std::move(currency)), amount(amount) {}
    const std::string& Currency() const override { return currency; }
    double Amount() const override { return amount; }
    void SetAmount(double value) override { amount = value; }
    std::string Formatted() const override { return "<style=" + currency + ">x</style>"; }
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<AnyMoney>(*this); }

private:
    std::string currency;
    double amount;
};

// A trader that answers later, as a video or a store purchase does: Finish reports the oldest payment.
class LateTrader final : public ITrader {
public:
    explicit LateTrader(std::string currency) : currency(std::move(currency)) {}
    const std::string& Currency() const override { return currency; }
    EventBase& OnChanged() override { return onChanged; }
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return onReceipt; }
    bool CanPay(const IMoney&) override { return true; }
    void Earn(const IMoney&) override { ++earnings; }
    void Earn(const IMoney&, const std::string&, const std::string&) override { ++earnings; }
    void Pay(const IMoney&, std::shared_ptr<ITradeResultHandler> handler) override {
        if (throwOnPay) throw std::runtime_error("store unavailable");
        pending.push_back(std::move(handler));
    }
    void Finish(bool success) {
        auto handler = pending.front();
        pending.erase(pending.begin());
        handler->SetResult(success);
    }

    Event<> onChanged;
    Event<const TradeReceipt&> onReceipt;
    std::vector<std::shared_ptr<ITradeResultHandler>> pending;
    int earnings = 0;
    bool throwOnPay = false;

private:
    std::string currency;
};

inline engine::TypeRegistry& TradeTestTypes() {
    static engine::TypeRegistry types;
    static const bool registered = [] {
        TradeTypes::Register(types);
        return true;
    }();
    (void)registered;
    return types;
}

// A trade record made as the save storage makes it, and read back as a restart reads it.
class TradeRecords {
public:
    TradeRecords() {
        factory.Register<TradeSlot>([] { return std::make_unique<TradeSlot>(); });
    }

    std::unique_ptr<TradeSlot> Fresh() const { return Cast(factory.Create("Trade", "")); }
    std::unique_ptr<TradeSlot> Reloaded(TradeSlot& saved) {
        std::string file;
        serializer.Serialize(saved, file, false);
        auto slot = Fresh();
        serializer.Deserialize(file, *slot, true);
        return slot;
    }

private:
    static std::unique_ptr<TradeSlot> Cast(std::unique_ptr<Slot> slot) {
        return std::unique_ptr<TradeSlot>(static_cast<TradeSlot*>(slot.release()));
    }

    SlotsFactory factory{1};
    JsonSlotSerializer serializer{
        "trade-test-security", SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"), TradeTestTypes()};
};

// A scope as the game builds it: the record and the configuration from the data scope, the controller as
// an entry point that starts when the scope is built.
class TradeScope {
public:
    TradeScope(TradeInfo& info, TradeSlot& slot) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(info);
        builder.RegisterInstance(slot);
        builder.RegisterEntryPoint<TradeController>();
        container = builder.Build("trade");
    }
    TradeController& Trade() { return container->Resolve<TradeController>(); }
    engine::Container& Container() { return *container; }

private:
    std::unique_ptr<engine::Container> container;
};

}  // namespace bw::test
