#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/trade/IMoney.h"
#include "core/trade/ITradeReactionBuilder.h"
#include "core/trade/ITrader.h"
#include "core/trade/TradeInfo.h"
#include "core/trade/TradeSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"
#include "foundation/Listener.h"
#include "framework/managers/Controller.h"

namespace bw::engine {
class Container;
}

namespace bw {

// The one door through which the game pays and earns: one trader per currency, and every price handed to
// the trader of its currency. "Free", "Hard" and "Soft" get their core trader on first use; every other
// currency ("Param", "Real", "Ads") is kept only by a trader that was registered, so until one is, its
// prices cannot be paid and a misspelt currency is an error rather than a new balance. Main thread only.
class TradeController final : public Controller<TradeInfo, TradeSlot>, public engine::IStartable {
public:
    // How money or a reward was obtained; its name is the type of an earning receipt.
    enum class MethodObtaining { Unidentifical = 0, Purchase = 1, RV = 2, Free = 3 };
    static std::string_view MethodObtainingName(MethodObtaining method);

    // Resolves TradeInfo and TradeSlot from `container`, which also injects the traders it registers.
    explicit TradeController(engine::Container& container);
    TradeController(engine::Container& container, TradeInfo& info, TradeSlot& slot);
    ~TradeController() override;

    // Registers the configured traders, gives the initial money once per saved record and installs the
    // reset that keeps the initial user currencies.
    void Start() override;

    // False without a price or a trader of its currency.
    bool CanPay(const IMoney* price);
    // Never null. Fails at once, with "Pay {0} is not available" logged, without a trader.
    std::shared_ptr<ITradeReactionBuilder> Pay(const IMoney* price);
    void Earn(const IMoney* price);
    // Earns and publishes a receipt from `source` of the way the money was obtained.
    void Earn(const IMoney* price, const std::string& source, MethodObtaining methodObtaining);

    // `changeReaction` runs on every change of the currency's balance or ability to pay, including the
    // registration and unregistration of its trader; not at once. Removed by its target and function.
    void ListenChanged(const std::string& currency, Listener<> changeReaction);
    void ForgetChanged(const std::string& currency, const Listener<>& changeReaction);
    void ListenEarnReceiptCreated(const std::string& currency, Listener<const TradeReceipt&> changeReaction);
    void ForgetEarnReceiptCreated(const std::string& currency,
                                  const Listener<const TradeReceipt&>& changeReaction);

    // Adds the trader under its currency; false, with the error logged, when the currency already has one.
    bool RegisterTrader(ITrader& trader);
    // Removes the trader when it is the one registered for its currency.
    void UnregisterTrader(ITrader& trader);

    // The registered trader of `currency`, made on demand for the core currencies; nullptr otherwise.
    ITrader* FindTrader(const std::string& currency);

private:
    // The reactions to one currency, which outlive the traders that come and go under it.
    struct Channel {
        Event<> changed;
        Event<const TradeReceipt&> receipts;
        ITrader* linked = nullptr;
        engine::Subscription receiptsLink;
    };

    ITrader* FindTrader(const IMoney* price);
    std::unique_ptr<ITrader> MakeCoreTrader(const std::string& currency) const;
    // Injects the trader's dependencies, then registers it; failures are logged.
    bool RegisterInjected(ITrader& trader);
    Channel& ChannelOf(const std::string& currency);
    void Link(Channel& channel, ITrader& trader);
    void Unlink(Channel& channel);

    engine::Container& container;
    std::map<std::string, ITrader*> traders;
    std::vector<std::unique_ptr<ITrader>> coreTraders;
    std::map<std::string, std::unique_ptr<Channel>> channels;
    // Ends the links into traders that outlive the controller.
    engine::Lifetime life;
};

}  // namespace bw
