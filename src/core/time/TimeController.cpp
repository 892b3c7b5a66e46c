/*
 * Keeps a clock that stands still at the saved session end until a time server answer is accepted,
 * then advances it with real time. Two kinds of timers share one set of reactions per id: saved
 * timers in the slot, compared with that clock, and countdowns in memory, reduced by game time.
 * Setting a timer or adding an expiry listener restarts both expiry loops, which cancels their
 * earlier waits; the loop for remaining times runs at most once and reads the timers afresh on
 * each pass. Reactions may set, cancel or listen again while they run, so the code works on
 * snapshots and marks.
 */
#include "core/time/TimeController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/time/TimeUtility.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/NumberParser.h"
#include "foundation/ExtensionsList.h"

namespace bw {

namespace {

using engine::CompositeFormat;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// While synchronized, the end of the session is saved this often (in real time, so also while paused).
constexpr double SessionEndSavePeriod = 5;
// A saved timer is looked at again this long after its end, so that it has surely passed.
constexpr double ExpiryMargin = 0.5;

}  // namespace

TimeController::TimeController(TimeInfo& info, TimeSlot& slot, engine::HttpClient& http,
                               engine::FrameLoop& loop)
    : Controller(info, slot), http(http), loop(loop) {
    // Zero ticks mean no start was saved yet. The device's time stands in until Synchronized finds
    // a kind other than UTC and writes the server time over it.
    if (slot.FirstSessionStartTime.Value().Ticks() == 0) slot.FirstSessionStartTime.SetValue(DateTime::Now());
    countdownsCountedTo = FixedTime();
    // Runs up to its first wait here, so the clock reads the saved session end from now on.
    SynchronizeAsync(life.Token()).Forget();

    // The loops end when no timer is left, so an addition has to start them again.
    subscriptions.push_back(slot.OnTimerAdded().Subscribe([this](const TimeSlot::Timer&) {
        CheckTimersExpire();
        CheckTimersRemain();
    }));
    subscriptions.push_back(nonSyncTimers.OnItemAdded().Subscribe([this](const std::string&, const auto&) {
        CheckTimersExpire();
        CheckTimersRemain();
    }));
    // Timers already in the slot raise no addition here, so their expiry loop is started by hand.
    CheckTimersExpire();
}

TimeController::~TimeController() {
    // Dropped first, so that no later addition of a timer calls into a controller that is being
    // destroyed. The cancellations after it end the loops, which use this object.
    subscriptions.clear();
    if (timerCheckCancellation) timerCheckCancellation->Cancel();
    life.Cancel();
}

double TimeController::RealTime() const {
    return loop.GetTime().RealtimeSinceStartup();
}
double TimeController::FixedTime() const {
    return loop.GetTime().FixedNow();
}

DateTime TimeController::Now() const {
    // Before synchronization the mark is far larger than any real time, so the difference is
    // negative and is clamped to 0: the clock stays at syncTime. With a mark of 100 s and a real
    // time of 130 s the clock reads syncTime + 30 s.
    const double flow = std::max(RealTime() - syncRealTime, 0.0);
    return syncTime.AddSeconds(flow);
}

// ---- synchronization ----

engine::Task<> TimeController::SynchronizeAsync(engine::CancellationToken token) {
    syncTime = Slot().LastSessionEndTime.Value();
    Log(CompositeFormat::Format("Time UTC{0:g}=Local{1:g} before sync", Now(), Now().ToLocalTime()));
    double retryDelay = Info().RetryDelay();
    while (!IsSynchronized()) {
        try {
            const engine::HttpResponse response = co_await http.SendAsync(
                engine::HttpRequest::Get(Info().UrlUnixTime(), Info().RequestTimeout()), token);
            if (AcceptAnswer(response)) break;
        } catch (const engine::OperationCanceled&) {
            // Cancellation is passed on, so that the end of the controller is not logged and
            // retried as a failed request.
            throw;
        } catch (const std::exception& error) {
            Error(CompositeFormat::FormatInvariant("time synchronization failed: {0}", error.what()));
        }
        // A failure is retried, at growing intervals, for as long as the run lasts.
        co_await engine::Delay(retryDelay, engine::TimeKind::Realtime, token);
        // With a first delay of 3 s and a maximum of 60 s the waits are 3, 6, 12, 24, 48 and then
        // 60 s. The inner max keeps the waits from shrinking when the maximum is configured below
        // the first delay.
        retryDelay = std::min(retryDelay * 2, std::max(Info().RetryDelayMax(), Info().RetryDelay()));
    }
    // Reached only with a synchronized clock, so a frozen time never replaces the saved end, and a
    // saved end other than zero tells AcceptAnswer that a synchronization has happened.
    co_await SaveSessionEndAsync(token);
}

bool TimeController::AcceptAnswer(const engine::HttpResponse& response) {
    if (!response.IsSuccess()) {
        Error(CompositeFormat::FormatInvariant("time request {0} failed ({1}): {2}", Info().UrlUnixTime(),
                                               engine::ToString(response.result), response.error));
        return false;
    }
    const std::optional<double> seconds = engine::NumberParser::ParseDouble(response.body);
    // NaN and infinities are refused too, so the conversion below gets a finite number.
    if (!seconds || !std::isfinite(*seconds)) {
        Warn(CompositeFormat::FormatInvariant("time server answer '{0}' is not a number", response.body));
        return false;
    }
    DateTime serverTime;
    // A finite number can still lie outside the range of a date; it is then refused like any other
    // bad answer and the request is retried.
    try {
        serverTime = TimeUtility::FromEpoch(*seconds);
    } catch (const std::out_of_range&) {
        Warn(CompositeFormat::FormatInvariant("time server answer '{0}' is out of range", response.body));
        return false;
    }
    // Once the clock has ever run (a session end is only saved then) the first start is a server time too,
    // which no true answer can precede; before that it is the device's guess and proves nothing.
    const DateTime firstStart = Slot().FirstSessionStartTime.Value();
    // Only an earlier answer is refused; one equal to the first start passes.
    if (Slot().LastSessionEndTime.Value().Ticks() != 0 && serverTime < firstStart) {
        Warn(CompositeFormat::FormatInvariant(
            "time server answer {0:o} is before the first session start {1:o}", serverTime, firstStart));
        return false;
    }
    Synchronized(serverTime);
    return true;
}

void TimeController::Synchronized(DateTime serverTime) {
    // Must be read before the two fields below change, because Now() is computed from both and the
    // shift of the timers needs the old reading.
    const DateTime frozenNow = Now();
    syncTime = serverTime;
    // From here on IsSynchronized() is true and the clock moves.
    syncRealTime = RealTime();
    Log(CompositeFormat::Format("Time synced at UTC[{0:G}]=Local[{1:G}]", syncTime, syncTime.ToLocalTime()));
    if (Slot().FirstSessionStartTime.Value().Kind() != DateTimeKind::Utc)
        Slot().FirstSessionStartTime.SetValue(Now());

    // Timers set while the clock stood still were measured from the frozen time: they keep their
    // remaining time instead of expiring at once on the jump of the clock.
    if (!unsynchronizedTimers.empty()) {
        // With the clock frozen at 10:00, a timer of 5 minutes ends at 10:05. If the server says
        // 18:00, the shift is 8 hours and the end becomes 18:05. Timers not in the set keep their
        // ends, so time spent away counts for them.
        const TimeSpan shift = Now() - frozenNow;
        for (const std::string& timerId : unsynchronizedTimers) {
            if (TimeSlot::Timer timer = Slot().TryGet(timerId))
                timer->Time.SetValue(timer->Time.Value() + shift);
        }
        unsynchronizedTimers.clear();
        // Only some of the ends moved, so the order by end may be broken, and adding a timer
        // relies on that order.
        Slot().SortTimers();
    }
    // Raised after the shift, so listeners see the running clock together with corrected timers.
    onSynchronized.Raise(Now());
    // A wait computed on the frozen clock is no longer right.
    CheckTimersExpire();
}

// Has no end of its own: it saves at once, then after each delay, until the token is cancelled.
// After an abrupt stop the saved end is therefore about one period old at most while the loop
// keeps running.
engine::Task<> TimeController::SaveSessionEndAsync(engine::CancellationToken token) {
    for (;;) {
        Slot().LastSessionEndTime.SetValue(Now());
        co_await engine::Delay(SessionEndSavePeriod, engine::TimeKind::Realtime, token);
    }
}

// ---- timers ----

void TimeController::SetTimer(const std::string& timerId, TimeSpan delay, bool sync, TimerOverride override) {
    // The two stores are separate, so one id can have a timer in each; the override looks only at
    // the store chosen here.
    if (sync) {
        SetSyncTimer(timerId, delay, override);
    } else {
        SetCountdown(timerId, delay, override);
    }
    // Needed even when no timer was added: the end of an existing one may now lie before the
    // moment the loop is waiting for.
    CheckTimersExpire();
}

// For a timer with 10 minutes left and a delay of 4 minutes, None leaves 10, Min gives 4, Max
// leaves 10 and Sum gives 14. Without an existing timer each of the four ends it at now + delay.
void TimeController::SetSyncTimer(const std::string& timerId, TimeSpan delay, TimerOverride override) {
    TimeSlot& slot = Slot();
    const DateTime now = Now();
    const TimeSlot::Timer existing = slot.TryGet(timerId);
    // Copied before the switch, because `existing` shares its data with the slot and would show
    // the new end afterwards.
    const DateTime endBefore = existing ? existing->Time.Value() : DateTime();
    TimeSlot::Timer timer;
    switch (override) {
        case TimerOverride::None:
            timer = existing ? existing : slot.AddTimer(timerId, now + delay, false);
            break;
        case TimerOverride::Min:
            timer = slot.AddTimer(timerId, now + delay, false);
            break;
        case TimerOverride::Max:
            timer = slot.AddTimer(timerId, now + delay, true);
            break;
        case TimerOverride::Sum:
            timer = slot.AddTimer(timerId, now, delay);
            break;
        default:
            OverrideNotImplemented(override);
            break;
    }
    // Only an end that was created or changed on the frozen clock is marked. One that was kept as
    // it was stays unmarked, and synchronization does not move it.
    if (timer && !IsSynchronized() && (!existing || endBefore != timer->Time.Value())) {
        unsynchronizedTimers.insert(timerId);
    }
    // Runs on every call, also when the existing end was kept; a countdown calls its start
    // reactions only when it is new or set again from its expiry.
    CallStart(timerId);
}

void TimeController::SetCountdown(const std::string& timerId, TimeSpan delay, TimerOverride override) {
    const std::shared_ptr<Countdown> existing = nonSyncTimers.Get(timerId);
    // The mark exists only while the expiry loop calls the reactions of this id. Taking it away
    // tells the loop to keep the countdown; the override is ignored, as the old remaining time is
    // used up.
    if (existing && expiringCountdowns.erase(timerId) > 0) {
        // Set again from its own expiry reactions: a new countdown, which stays after them.
        existing->SetValue(delay);
        CallStart(timerId);
        return;
    }
    if (!existing) {
        // The first countdown starts the count; later ones join the running one.
        if (nonSyncTimers.Count() == 0) countdownsCountedTo = FixedTime();
        nonSyncTimers.Add(timerId, std::make_shared<Countdown>(delay));
        CallStart(timerId);
        return;
    }
    // The value as of the last count, not of this moment. With 10 s remaining and a delay of 4 s,
    // Min gives 4, Max leaves 10 and Sum gives 14.
    const TimeSpan remaining = existing->Value();
    switch (override) {
        case TimerOverride::None:
            break;
        case TimerOverride::Min:
            if (delay < remaining) existing->SetValue(delay);
            break;
        case TimerOverride::Max:
            if (remaining < delay) existing->SetValue(delay);
            break;
        case TimerOverride::Sum:
            existing->SetValue(remaining + delay);
            break;
        default:
            OverrideNotImplemented(override);
            break;
    }
}

void TimeController::OverrideNotImplemented(TimerOverride override) const {
    Error(CompositeFormat::FormatInvariant("Setting with {0}.{1} is not implemented", "TimerOverride",
                                           static_cast<int32_t>(override)));
}

bool TimeController::TryGetTimer(const std::string& timerId, DateTime& time) const {
    // Looked up first, so a saved timer hides a countdown of the same id.
    if (const TimeSlot::Timer timer = Slot().TryGet(timerId)) {
        time = timer->Time.Value();
        return true;
    }
    if (const auto countdown = nonSyncTimers.Get(timerId)) {
        time = Now() + countdown->Value();
        return true;
    }
    time = DateTime::MaxValue();
    return false;
}

bool TimeController::TryGetTimer(const std::string& timerId, TimeSpan& delay) const {
    if (const TimeSlot::Timer timer = Slot().TryGet(timerId)) {
        delay = timer->Time.Value() - Now();
        return true;
    }
    if (const auto countdown = nonSyncTimers.Get(timerId)) {
        delay = countdown->Value();
        return true;
    }
    delay = TimeSpan::MaxValue();
    return false;
}

void TimeController::CancelTimer(const std::string& timerId) {
    // The mark goes with the timer; a later timer of this id gets its own from SetSyncTimer if it
    // needs one.
    unsynchronizedTimers.erase(timerId);
    if (!Slot().TryRemoveTimer(timerId)) nonSyncTimers.Remove(timerId);
}

// ---- listeners ----

TimeController::TimerSubscriber* TimeController::FindSubscriber(const std::string& timerId) {
    // Null means that nobody has ever listened to this id, which lets callers skip it without
    // creating an entry.
    auto found = timerSubscribers.find(timerId);
    return found == timerSubscribers.end() ? nullptr : &found->second;
}

TimeController::TimerSubscriber& TimeController::Subscriber(const std::string& timerId) {
    // Creates the entry on first use. A std::map keeps its elements in place when others are
    // added, so a reaction may register for another id while this one's lists are in use.
    return timerSubscribers[timerId];
}

void TimeController::ListenTimerStart(const std::string& timerId, Reaction startReaction, bool once,
                                      bool instantCall) {
    if (!startReaction) return;
    // The serial identifies this one registration, even if the same reaction is added twice;
    // CallOnce depends on it.
    Subscriber(timerId).start.push_back({std::move(startReaction), once, nextSerial++});
    // The instant call looks at saved timers only, and goes through the whole start list of the
    // id.
    if (instantCall && Slot().TryGet(timerId)) CallStart(timerId);
    CheckTimersRemain();
}

void TimeController::ForgetTimerStart(const std::string& timerId, const ListenerKey& startReaction) {
    if (startReaction.IsAnonymous()) return;
    if (TimerSubscriber* subscriber = FindSubscriber(timerId)) {
        // Removes every registration with this key.
        std::erase_if(subscriber->start, [&](const auto& c) { return c.Reaction.key == startReaction; });
    }
}

void TimeController::ListenTimerRemain(const std::string& timerId, RemainReaction remainReaction,
                                       bool instantCall) {
    if (!remainReaction) return;
    // Stored as a copy, because the instant call below moves from the parameter.
    Subscriber(timerId).remain.push_back(remainReaction);
    if (instantCall) {
        const TimeSlot::Timer timer = Slot().TryGet(timerId);
        // Without a saved timer the reaction gets zero, also when the id has a countdown; the loop
        // then delivers the countdown's value.
        const TimeSpan remaining = timer ? timer->Time.Value() - Now() : TimeSpan::Zero();
        const RemainReaction once[] = {std::move(remainReaction)};
        ExtensionsList::ForEach(once, [&](const RemainReaction& r) { r.call(remaining); });
    }
    CheckTimersRemain();
}

void TimeController::ForgetTimerRemain(const std::string& timerId, const ListenerKey& remainReaction) {
    if (remainReaction.IsAnonymous()) return;
    if (TimerSubscriber* subscriber = FindSubscriber(timerId)) {
        auto& remain = subscriber->remain;
        // Removes the first match only, unlike the start and expiry lists: a reaction added twice
        // has to be forgotten twice.
        auto found = std::find_if(remain.begin(), remain.end(),
                                  [&](const auto& r) { return r.key == remainReaction; });
        if (found != remain.end()) remain.erase(found);
    }
}

void TimeController::ListenTimerExpire(const std::string& timerId, Reaction expireReaction, bool once) {
    if (!expireReaction) return;
    Subscriber(timerId).expire.push_back({std::move(expireReaction), once, nextSerial++});
    CheckTimersExpire();
}

void TimeController::ForgetTimerExpire(const std::string& timerId, const ListenerKey& expireReaction) {
    if (expireReaction.IsAnonymous()) return;
    if (TimerSubscriber* subscriber = FindSubscriber(timerId)) {
        std::erase_if(subscriber->expire, [&](const auto& c) { return c.Reaction.key == expireReaction; });
    }
}

void TimeController::CallStart(const std::string& timerId) {
    if (TimerSubscriber* subscriber = FindSubscriber(timerId)) CallOnce(subscriber->start);
}

void TimeController::CallRemain(const std::string& timerId, TimeSpan remaining) {
    TimerSubscriber* subscriber = FindSubscriber(timerId);
    if (!subscriber || subscriber->remain.empty()) return;
    // A reaction may listen or forget for the same id, which would invalidate an iteration over
    // the live list.
    const std::vector<RemainReaction> snapshot = subscriber->remain;
    ExtensionsList::ForEach(snapshot, [&](const RemainReaction& r) {
        // Tested right before each call, since an earlier reaction of the same pass may have
        // destroyed this target.
        if (r.life.IsAlive()) r.call(remaining);
    });
    // Reactions whose target is gone (a destroyed widget) are dropped.
    std::erase_if(subscriber->remain, [](const RemainReaction& r) { return !r.life.IsAlive(); });
}

void TimeController::CallExpire(const std::string& timerId) {
    // Listeners of the remaining time get a final zero before the expiry reactions run, so a
    // display does not stop at the last value of the periodic loop.
    CallRemain(timerId, TimeSpan::Zero());
    if (TimerSubscriber* subscriber = FindSubscriber(timerId)) CallOnce(subscriber->expire);
}

// `list` lives in a map node that is never removed, so it outlives the reactions that change it.
void TimeController::CallOnce(std::vector<TimerSubscriber::Callback>& list) {
    if (list.empty()) return;
    std::vector<TimerSubscriber::Callback> nested;
    // The outermost call borrows the shared vector and reuses its memory. A nested one, as when a
    // reaction sets a timer and so calls start reactions, takes its own, or it would overwrite the
    // snapshot being iterated.
    const bool useCache = !callbacksCacheInUse;
    std::vector<TimerSubscriber::Callback>& snapshot = useCache ? callbacksCache : nested;
    callbacksCacheInUse = true;
    snapshot.assign(list.begin(), list.end());
    ExtensionsList::ForEach(snapshot, [](const TimerSubscriber::Callback& c) {
        if (c.Reaction.life.IsAlive()) c.Reaction.call();
    });
    // Once reactions leave after their call; those added meanwhile were not called and stay.
    std::erase_if(list, [&](const TimerSubscriber::Callback& c) {
        if (!c.Reaction.life.IsAlive()) return true;
        if (!c.Once) return false;
        // Compared by serial: if once reactions 4 and 5 were in the snapshot and one of them added
        // 6, then 4 and 5 leave and 6 stays for the next call.
        return std::any_of(snapshot.begin(), snapshot.end(),
                           [&](const auto& s) { return s.Serial == c.Serial; });
    });
    // Releases the copied reactions and what they hold, but keeps the capacity for the next call.
    snapshot.clear();
    // Only the call that borrowed the cache gives it back; a nested one must leave the flag set.
    if (useCache) callbacksCacheInUse = false;
}

// ---- loops ----

void TimeController::CheckTimersExpire() {
    // Ends the previous pair of loops, so that a timer is not handled twice. A loop that gets here
    // through its own reaction still runs on to its next wait.
    if (timerCheckCancellation) timerCheckCancellation->Cancel();
    timerCheckCancellation =
        std::make_unique<engine::CancellationSource>(engine::CancellationSource::Linked({life.Token()}));
    SyncTimersExpireAsync(timerCheckCancellation->Token()).Forget();
    CountdownsExpireAsync(timerCheckCancellation->Token()).Forget();
}

void TimeController::CheckTimersRemain() {
    // The running loop needs no restart: it reads the timers on every pass and holds no wait
    // computed from their ends.
    if (remainRunning) return;
    remainRunning = true;
    TimersRemainAsync(life.Token()).Forget();
}

engine::Task<> TimeController::WaitTimerInterval(engine::CancellationToken token) {
    const double interval = Info().TimerUpdateInterval();
    // A wait of no time would resume within the same pass of the scheduler: at least one frame.
    if (interval <= 0 || interval < loop.GetTime().SmoothDelta()) {
        co_await engine::NextFrame(token);
    } else {
        co_await engine::Delay(interval, engine::TimeKind::Realtime, token);
    }
}

// Saved timers run on the clock, not on game time: none of their waits needs a fixed step, which a time
// scale of 0 would hold back.
engine::Task<> TimeController::SyncTimersExpireAsync(engine::CancellationToken token) {
    // Keeps reactions out of the caller's stack, and lets several restarts within one frame end in
    // a single pass, since each cancels the one before it.
    co_await engine::NextFrame(token);
    TimeSlot& slot = Slot();
    while (slot.Timers().Count() > 0) {
        // The inner loop looks only at the first timer, so the earliest end has to be in front.
        slot.SortTimers();
        const DateTime now = Now();
        std::optional<double> wait;
        while (slot.Timers().Count() > 0) {
            // This copy of the shared pointer keeps the timer and its id alive after the removal
            // below.
            const TimeSlot::Timer first = slot.Timers()[0];
            if (now < first->Time.Value()) {
                // A timer that ends in 10 s is looked at again after 10.5 s. An end equal to `now`
                // counts as passed.
                wait = (first->Time.Value() - now).TotalSeconds() + ExpiryMargin;
                break;
            }
            // Removed first: its reactions no longer find it and may start it anew.
            slot.RemoveFirstTimer();
            unsynchronizedTimers.erase(first->Id);
            CallExpire(first->Id);
        }
        // Without a wait the list is empty and the loop ends; the next timer starts a new one.
        if (wait) co_await engine::Delay(*wait, engine::TimeKind::Realtime, token);
    }
}

std::vector<std::string> TimeController::CountDown() {
    const double now = FixedTime();
    // At a scale of 2, half a second of game time takes 1 s off each countdown.
    const TimeSpan elapsed = TimeSpan::FromSeconds((now - countdownsCountedTo) * nonSyncTimeScale);
    countdownsCountedTo = now;
    std::vector<std::string> expired;
    for (const auto& [timerId, countdown] : nonSyncTimers) {
        const TimeSpan rest = countdown->Value() - elapsed;
        if (rest <= TimeSpan::Zero()) {
            // Only collected here: removing it, or calling its reactions, would change the
            // dictionary during the iteration.
            expired.push_back(timerId);
        } else {
            countdown->SetValue(rest);
        }
    }
    return expired;
}

engine::Task<> TimeController::CountdownsExpireAsync(engine::CancellationToken token) {
    // No fixed step comes at a time scale of 0, so a loop started during a pause waits until the
    // game goes on.
    co_await engine::NextFixedStep(token);
    co_await engine::NextFrame(token);
    while (nonSyncTimers.Count() > 0) {
        for (const std::string& timerId : CountDown()) {
            if (!nonSyncTimers.ContainsKey(timerId)) continue;  // cancelled by an earlier reaction
            expiringCountdowns.insert(timerId);
            CallExpire(timerId);
            // SetCountdown takes the mark when it sets the existing entry again. Otherwise the
            // entry is removed now, after the reactions, which could still find it.
            if (expiringCountdowns.erase(timerId) > 0) nonSyncTimers.Remove(timerId);
        }
        co_await WaitTimerInterval(token);
    }
}

engine::Task<> TimeController::TimersRemainAsync(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    std::vector<std::pair<std::string, TimeSpan>> due;
    while (Slot().Timers().Count() > 0 || nonSyncTimers.Count() > 0) {
        const DateTime now = Now();
        due.clear();
        for (const TimeSlot::Timer& timer : Slot().Timers()) {
            // Ids without listeners are left out. The value is negative for a saved timer whose
            // end has passed but which the expiry loop has not reached yet.
            if (FindSubscriber(timer->Id)) due.emplace_back(timer->Id, timer->Time.Value() - now);
        }
        for (const auto& [timerId, countdown] : nonSyncTimers) {
            if (FindSubscriber(timerId)) due.emplace_back(timerId, countdown->Value());
        }
        // Called from the collected list, because reactions may add or cancel timers and so change
        // both containers.
        for (const auto& [timerId, remaining] : due) CallRemain(timerId, remaining);
        co_await WaitTimerInterval(token);
    }
    // No wait lies between the last check of the loop and this line, so a timer added later finds
    // the flag cleared and starts a new loop.
    remainRunning = false;
}

}  // namespace bw
