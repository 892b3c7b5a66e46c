/*
 * Counts down to a money offer and pays it when it is taken. Showing the location runs Activate,
 * which starts the shared timer if none is running and listens for its expiry; ExpireReaction then
 * picks a gift kind and UpdateGift publishes the amount as available. Request, Apply and Decline
 * move the state on, and the last two also start the next countdown. A change of the money
 * generator runs UpdateGift as well, which refreshes the amount but keeps the state.
 */
#include "logic/economy/GiftController.h"

#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsContainerExtensions.h"
#include "engine/tasks/Await.h"
#include "framework/extensions/To.h"

namespace bw {
namespace {

// The integer of a listed key; none when the key is not listed, 0 when its value does not parse.
std::optional<int32_t> KeyNumber(const RemoteBalanceKeysInfo& keys, std::string_view name) {
    KeyInfo* key = nullptr;
    if (!keys.TryGet(name, key) || !key) return std::nullopt;
    return To::Int(key->Value()).value_or(0);
}

}  // namespace

GiftController::GiftController(const GiftsInfo& info, TimeController& time, TradeController& trade,
                               IParamsContainer& params, LocationController& location,
                               const RemoteBalanceKeysInfo& keys, LimitedRewards limited)
    : info(info), time(time), trade(trade), params(params), location(location), limited(limited) {
    for (const GiftInfo& kind : info.Gifts()) gifts.push_back(&kind);
    subscriptions.push_back(location.OnActivated().Subscribe([this](bool active) {
        if (active) {
            // An offer left untaken is dropped when the location is shown again, before the
            // countdown is looked at.
            SetState(GiftState::Pending);
            Activate(true);
        } else {
            ForgetExpire();
        }
    }));
    IParam* found = nullptr;
    if (ParamsContainerExtensions::TryGetParam(params, ParamIds::MoneySoft(), LinkedParamPurpose::Generator,
                                               found)) {
        // A linked param of another type leaves this null, and UpdateGift then publishes no gift.
        generator = dynamic_cast<ParamAccumulator*>(found);
    }
    if (generator) {
        subscriptions.push_back(
            generator->OnChanged().Subscribe([this](const double&) { UpdateGift(false); }));
    }
    // An unlisted key keeps the default: on, and no cap. A listed value that does not parse reads
    // as 0, which switches the offer off here and means no cap on the next line.
    if (const auto mode = KeyNumber(keys, ModeKey)) enabled = *mode > 0;
    if (const auto cap = KeyNumber(keys, CapKey)) limitCap = *cap;
}

GiftController::~GiftController() {
    // ResetTimerAsync keeps a bare pointer to this object across a frame, so its wait is cancelled
    // before the object goes.
    cancellation.Cancel();
    ForgetExpire();
}

void GiftController::SetIsEnabled(bool value) {
    isEnabled = value;
    Activate(value);
}

void GiftController::Activate(bool isActive) {
    if (!isActive || !enabled || !isEnabled) {
        ForgetExpire();
        return;
    }
    engine::TimeSpan remaining;
    // A countdown already running is kept, so leaving the location and coming back does not start
    // the wait again.
    if (!time.TryGetTimer(std::string(TimerId), remaining)) ResetTimer(engine::TimeSpan::Zero());
    ListenExpire();
}

void GiftController::ListenExpire() {
    // Listening twice would take one expiry twice.
    ForgetExpire();
    time.ListenTimerExpire(std::string(TimerId),
                           TimeController::Reaction(ListenerKey::Of<&GiftController::ExpireReaction>(this),
                                                    life.Ref(), [this] { ExpireReaction(); }),
                           false);
}

void GiftController::ForgetExpire() {
    time.ForgetTimerExpire(std::string(TimerId), ListenerKey::Of<&GiftController::ExpireReaction>(this));
}

void GiftController::ResetTimer(engine::TimeSpan delay) {
    ResetTimerAsync(this, delay, cancellation.Token()).Forget();
}

engine::Task<> GiftController::ResetTimerAsync(GiftController* self, engine::TimeSpan delay,
                                               engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    // Zero stands for the configured interval, so a delay of literally nothing cannot be
    // requested.
    const engine::TimeSpan countdown =
        delay == engine::TimeSpan::Zero() ? self->info.AvailabilityInterval() : delay;
    self->time.SetTimer(std::string(TimerId), countdown, false, TimerOverride::Max);
}

void GiftController::ExpireReaction() {
    // At the cap the expiry brings no gift, only a countdown of CappedRetrySeconds, after which
    // the limit is asked again.
    if (limitCap > 0 && !limited.TryAvailable(std::string(CapKey), limitCap, time.Now())) {
        ResetTimer(engine::TimeSpan::FromSeconds(CappedRetrySeconds));
        return;
    }
    current = Pick();
    UpdateGift(true);
}

const GiftInfo* GiftController::Pick() const {
    return gifts.empty() ? nullptr : randomizer.Pick();
}

void GiftController::UpdateGift(bool isAvailable) {
    // A location without a money generator, or without gift kinds, offers no gift.
    if (!generator) return;
    // Income can change before the first expiry; a kind is drawn then too, so a pending gift
    // already has an estimate.
    if (!current) current = Pick();
    if (!current) return;
    // Losses are left out: additions of 100, -30 and 50 give 150, and with a generator multiplier
    // of 2 and a drawn factor of 3 the gift is worth 900.
    double positive = 0;
    for (const auto& part : generator->Additions()) {
        if (part.value > 0) positive += part.value;
    }
    const double factor = current->Multiplier().GetRandom();
    const ParamInfo* soft = nullptr;
    if (!params.Info().TryGet(ParamIds::MoneySoft(), soft) || !soft) return;
    const GiftState state = isAvailable ? GiftState::Available : gift.Value().State;
    gift.SetValue(bw::Gift{
        std::make_shared<const MoneyParam>(*soft, positive * generator->Multiplier() * factor), state});
}

void GiftController::Request() {
    if (gift.Value().State == GiftState::Available) SetState(GiftState::Requested);
}

void GiftController::Decline() {
    SetState(GiftState::Pending);
    ResetTimer(engine::TimeSpan::Zero());
}

void GiftController::Apply() {
    // The copy shares ownership of the money, so it stays valid for the listeners even if earning
    // it changes the income and replaces the current gift.
    const bw::Gift taken = gift.Value();
    if (taken.State == GiftState::Pending || !taken.Money) return;
    trade.Earn(taken.Money.get());
    onTakeGift.Raise(taken);
    // The cap counts gifts taken; a declined one does not use it up.
    limited.Update(std::string(CapKey), time.Now());
    SetState(GiftState::Pending);
    ResetTimer(engine::TimeSpan::Zero());
}

}  // namespace bw
