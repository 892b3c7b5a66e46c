/*
 * Routes each price by its currency name to one trader, and relays what traders report to
 * listeners grouped by currency. Payment, earning and listening go through the same lookup, which
 * can create and register a core trader as a side effect, so even a question such as CanPay may
 * change the trader map. Listeners attach to a channel rather than to a trader. That channel is
 * linked to whichever trader currently holds the currency, so subscriptions survive a trader being
 * replaced.
 */
#include "core/trade/TradeController.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeReactionBuilder.h"
#include "core/trade/TraderFree.h"
#include "core/trade/TraderSimple.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"

namespace bw {

namespace {

// An empty text counts as blank too, because all_of is true over no characters.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string_view TradeController::MethodObtainingName(MethodObtaining method) {
    switch (method) {
        case MethodObtaining::Unidentifical:
            return "Unidentifical";
        case MethodObtaining::Purchase:
            return "Purchase";
        case MethodObtaining::RV:
            return "RV";
        case MethodObtaining::Free:
            return "Free";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unidentifical";
}

TradeController::TradeController(engine::Container& container)
    : TradeController(container, container.Resolve<TradeInfo>(), container.Resolve<TradeSlot>()) {}

TradeController::TradeController(engine::Container& container, TradeInfo& info, TradeSlot& slot)
    : Controller<TradeInfo, TradeSlot>(info, slot), container(container) {}

TradeController::~TradeController() {
    // Traders may outlive the controller (configuration assets hold some): end every link into them.
    life.End();
}

// Configured traders come first, so that the initial money below finds them; a configured trader
// for "Soft" also takes the place of the core one, which is made only when the lookup finds
// nothing.
void TradeController::Start() {
    for (const auto& trader : Info().CustomTraders()) {
        if (trader) RegisterInjected(*trader);
    }
    // The flags are set before the earnings, so initial money is given at most once per saved record.
    if (!Slot().AppMoneyGiven.Value()) {
        Slot().AppMoneyGiven.SetValue(true);
        for (const auto& money : Info().InitialAppMoney()) Earn(money.get());
    }
    if (!Slot().UserMoneyGiven.Value()) {
        Slot().UserMoneyGiven.SetValue(true);
        for (const auto& money : Info().InitialUserMoney()) Earn(money.get());
    }
    // Without initial user money no custom reset is installed, and the slot clears its balances
    // itself.
    if (!Info().InitialUserMoney().empty()) {
        std::set<std::string> kept;
        for (const auto& money : Info().InitialUserMoney()) {
            if (money) kept.insert(money->Currency());
        }
        // The set is captured by value because the function stays in the slot after this call.
        // With "Soft" as the only initial user currency and balances of Soft 50 and Hard 5, a
        // reset removes Hard and leaves Soft at 50.
        Slot().CustomMoneyReset = [kept](TradeSlot& slot, DataPriority) {
            std::vector<std::string> dropped;
            // The names are gathered first, so that nothing is removed from the dictionary while
            // its keys are being walked.
            for (const auto& currency : slot.Money.Keys()) {
                if (!kept.contains(currency)) dropped.push_back(currency);
            }
            for (const auto& currency : dropped) slot.Money.Remove(currency);
        };
    }
}

std::unique_ptr<ITrader> TradeController::MakeCoreTrader(const std::string& currency) const {
    if (currency == MoneyFree::CurrencyName) return std::make_unique<TraderFree>();
    if (currency == MoneyHard::CurrencyName || currency == MoneySoft::CurrencyName) {
        return std::make_unique<TraderSimple>(currency);
    }
    return nullptr;
}

// A registered trader wins over a core one. A core trader is made only for a currency with no
// entry, so after a custom "Hard" trader is unregistered the next lookup puts a core trader in its
// place.
ITrader* TradeController::FindTrader(const std::string& currency) {
    if (IsBlank(currency)) return nullptr;
    if (auto found = traders.find(currency); found != traders.end()) return found->second;
    auto made = MakeCoreTrader(currency);
    if (!made) return nullptr;
    ITrader& trader = *made;
    // The map holds bare pointers, so ownership is stored here before registration can publish the
    // pointer.
    coreTraders.push_back(std::move(made));
    return RegisterInjected(trader) ? &trader : nullptr;
}

ITrader* TradeController::FindTrader(const IMoney* price) {
    return price ? FindTrader(price->Currency()) : nullptr;
}

// Injection precedes registration, so no lookup or listener can reach a trader that still lacks
// its dependencies. If injection throws, the trader stays unregistered.
bool TradeController::RegisterInjected(ITrader& trader) {
    try {
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(&trader)) container.Inject(*injectable);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
        return false;
    }
    return RegisterTrader(trader);
}

bool TradeController::RegisterTrader(ITrader& trader) {
    const std::string& currency = trader.Currency();
    if (IsBlank(currency)) {
        Error("A trader without currency cannot be registered");
        return false;
    }
    // Registering the same trader again succeeds without a second link or a raised change; a
    // different trader is refused and the first one stays.
    if (auto found = traders.find(currency); found != traders.end()) {
        if (found->second != &trader) Error("The currency " + currency + " already has a trader");
        return found->second == &trader;
    }
    traders.emplace(currency, &trader);
    // A channel exists already when someone listened to the currency before its trader arrived.
    if (auto channel = channels.find(currency); channel != channels.end()) {
        Link(*channel->second, trader);
        // Its prices could not be paid before: the ability to pay has changed.
        channel->second->changed.Raise();
    }
    return true;
}

// The trader must still be alive here, since unlinking calls into it. The channel and its
// listeners remain for the next trader of the currency.
void TradeController::UnregisterTrader(ITrader& trader) {
    auto found = traders.find(trader.Currency());
    // Another trader of the currency (one that failed to register over this one) keeps its place.
    if (found == traders.end() || found->second != &trader) return;
    // Erased and unlinked before the change is raised, so a reaction that asks CanPay no longer
    // reaches this trader.
    traders.erase(found);
    if (auto channel = channels.find(trader.Currency()); channel != channels.end()) {
        Unlink(*channel->second);
        channel->second->changed.Raise();
    }
}

bool TradeController::CanPay(const IMoney* price) {
    ITrader* trader = FindTrader(price);
    return trader && trader->CanPay(*price);
}

// The builder is shared with the trader, which may settle it during the call or later. Either way
// the caller can attach reactions to the returned builder, as it remembers its result.
std::shared_ptr<ITradeReactionBuilder> TradeController::Pay(const IMoney* price) {
    auto builder = std::make_shared<TradeReactionBuilder>();
    ITrader* trader = FindTrader(price);
    if (!trader) {
        engine::Log::Error("Pay " + MoneyText(price) + " is not available", Info().AssetPath());
        builder->SetResult(false);
        return builder;
    }
    try {
        trader->Pay(*price, builder);
    } catch (...) {
        // A trader that fails must not leave the payer waiting for ever.
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
        // Has no effect if the trader had already reported a result before it threw: the first
        // result stands.
        builder->SetResult(false);
    }
    return builder;
}

// A null price has no trader and ends in the logged error. Unlike in Pay, an exception from the
// trader reaches the caller.
void TradeController::Earn(const IMoney* price) {
    if (ITrader* trader = FindTrader(price)) {
        trader->Earn(*price);
    } else {
        engine::Log::Error("Earn " + MoneyText(price) + " is not available", Info().AssetPath());
    }
}

void TradeController::Earn(const IMoney* price, const std::string& source, MethodObtaining methodObtaining) {
    if (ITrader* trader = FindTrader(price)) {
        trader->Earn(*price, source, std::string(MethodObtainingName(methodObtaining)));
    } else {
        engine::Log::Error("Earn " + MoneyText(price) + " is not available", Info().AssetPath());
    }
}

// The new channel must be in the map before the trader is looked up. A core trader made by that
// lookup then finds the channel in RegisterTrader and links itself, while a trader registered
// earlier is returned unlinked and is linked here. Testing `linked` keeps the first case from
// being linked twice.
TradeController::Channel& TradeController::ChannelOf(const std::string& currency) {
    auto& channel = channels[currency];
    if (!channel) {
        channel = std::make_unique<Channel>();
        // A core trader made on demand links itself as it registers.
        ITrader* trader = FindTrader(currency);
        if (trader && !channel->linked) Link(*channel, *trader);
    }
    return *channel;
}

// The lambdas keep the channel's address, which is stable because the map owns each channel
// through a unique_ptr. The change listener is keyed by that address, so Unlink can name it again;
// the receipts listener has an empty key and is ended through its subscription.
void TradeController::Link(Channel& channel, ITrader& trader) {
    Channel* target = &channel;
    channel.linked = &trader;
    trader.OnChanged().AddBaseListener(Listener<>(ListenerKey::Of<&TradeController::Link>(target), life.Ref(),
                                                  [target] { target->changed.Raise(); }));
    channel.receiptsLink = trader.OnEarnReceiptCreated().Subscribe(Listener<const TradeReceipt&>(
        ListenerKey{}, life.Ref(),
        [target](const TradeReceipt& receipt) { target->receipts.Raise(receipt); }));
}

void TradeController::Unlink(Channel& channel) {
    if (channel.linked)
        channel.linked->OnChanged().RemoveListener(ListenerKey::Of<&TradeController::Link>(&channel));
    channel.receiptsLink.Reset();
    channel.linked = nullptr;
}

void TradeController::ListenChanged(const std::string& currency, Listener<> changeReaction) {
    if (IsBlank(currency) || !changeReaction) return;
    // Any change raised while the channel is being set up comes before the listener is added, so
    // it does not hear it.
    ChannelOf(currency).changed.AddListener(std::move(changeReaction));
}

// Searches the map instead of calling ChannelOf, so forgetting an unknown currency creates neither
// a channel nor a trader.
void TradeController::ForgetChanged(const std::string& currency, const Listener<>& changeReaction) {
    if (auto channel = channels.find(currency); channel != channels.end()) {
        channel->second->changed.RemoveListener(changeReaction.key);
    }
}

void TradeController::ListenEarnReceiptCreated(const std::string& currency,
                                               Listener<const TradeReceipt&> changeReaction) {
    if (IsBlank(currency) || !changeReaction) return;
    ChannelOf(currency).receipts.AddListener(std::move(changeReaction));
}

void TradeController::ForgetEarnReceiptCreated(const std::string& currency,
                                               const Listener<const TradeReceipt&>& changeReaction) {
    if (auto channel = channels.find(currency); channel != channels.end()) {
        channel->second->receipts.RemoveListener(changeReaction.key);
    }
}

}  // namespace bw
