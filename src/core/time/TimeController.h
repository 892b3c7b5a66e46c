#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "core/time/TimerOverride.h"
#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/Listener.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "framework/managers/Controller.h"

namespace bw {

// The only clock of the game logic and the keeper of named timers.
//
// The clock reads the UTC time from the time server and advances it with the engine's real time since
// that answer, so a changed device clock does not move it; until the first answer of the run it stands
// still at the saved end of the last session. A failed or refused answer is retried with a growing wait.
//
// Timers are named by id. Saved timers end at a moment of the clock, live in the TimeSlot and survive
// restarts; countdowns hold a remaining time in memory, consumed by fixed-step game time (so they stop
// at time scale 0). Per id, reactions listen for the start, the remaining time and the expiry.
// Main thread only; the loops are tasks of the current scheduler and end with the controller.
class TimeController final : public Controller<TimeInfo, TimeSlot> {
public:
    // The value of the clock's real-time mark before the first synchronization.
    static constexpr double NeverSynchronized = 6.805646932770577e38;

    using Reaction = Listener<>;
    using RemainReaction = Listener<engine::TimeSpan>;

    // Reactions of one id.
    class TimerSubscriber {
    public:
        struct Callback {
            Listener<> Reaction;
            bool Once = false;
            uint64_t Serial = 0;
        };
        std::vector<Callback> start;
        std::vector<RemainReaction> remain;
        std::vector<Callback> expire;
    };

    TimeController(TimeInfo& info, TimeSlot& slot, engine::HttpClient& http, engine::FrameLoop& loop);
    ~TimeController() override;

    engine::DateTime Now() const;
    bool IsSynchronized() const { return syncRealTime < 3.4028234663852886e38; }
    Event<const engine::DateTime&>& OnSynchronized() { return onSynchronized; }

    void SetTimer(const std::string& timerId, engine::TimeSpan delay, bool sync,
                  TimerOverride override = TimerOverride::Min);
    // Saved timer: its end; countdown: Now + remaining; none: false and the largest date-time.
    bool TryGetTimer(const std::string& timerId, engine::DateTime& time) const;
    // Saved timer: end - Now (negative once passed and not yet expired); countdown: remaining; none: false
    // and the largest time span.
    bool TryGetTimer(const std::string& timerId, engine::TimeSpan& delay) const;
    // Removes the saved timers of the id, or else its countdown; calls no reaction.
    void CancelTimer(const std::string& timerId);

    void ListenTimerStart(const std::string& timerId, Reaction startReaction, bool once,
                          bool instantCall = true);
    void ForgetTimerStart(const std::string& timerId, const ListenerKey& startReaction);
    void ListenTimerRemain(const std::string& timerId, RemainReaction remainReaction,
                           bool instantCall = true);
    void ForgetTimerRemain(const std::string& timerId, const ListenerKey& remainReaction);
    void ListenTimerExpire(const std::string& timerId, Reaction expireReaction, bool once);
    void ForgetTimerExpire(const std::string& timerId, const ListenerKey& expireReaction);

    float NonSyncTimeScale() const { return nonSyncTimeScale; }
    void SetNonSyncTimeScale(float scale) { nonSyncTimeScale = scale; }

private:
    using Countdown = ReactiveValue<engine::TimeSpan>;

    engine::Task<> SynchronizeAsync(engine::CancellationToken token);
    // Takes a server answer; false (logged) when it is refused.
    bool AcceptAnswer(const engine::HttpResponse& response);
    void Synchronized(engine::DateTime serverTime);
    engine::Task<> SaveSessionEndAsync(engine::CancellationToken token);

    void SetSyncTimer(const std::string& timerId, engine::TimeSpan delay, TimerOverride override);
    void SetCountdown(const std::string& timerId, engine::TimeSpan delay, TimerOverride override);
    void OverrideNotImplemented(TimerOverride override) const;

    void CheckTimersExpire();
    void CheckTimersRemain();
    engine::Task<> SyncTimersExpireAsync(engine::CancellationToken token);
    engine::Task<> CountdownsExpireAsync(engine::CancellationToken token);
    engine::Task<> TimersRemainAsync(engine::CancellationToken token);
    engine::Task<> WaitTimerInterval(engine::CancellationToken token);
    // Subtracts the scaled game time since the last count; collects the countdowns that ran out.
    std::vector<std::string> CountDown();

    TimerSubscriber* FindSubscriber(const std::string& timerId);
    TimerSubscriber& Subscriber(const std::string& timerId);
    void CallStart(const std::string& timerId);
    void CallRemain(const std::string& timerId, engine::TimeSpan remaining);
    void CallExpire(const std::string& timerId);
    void CallOnce(std::vector<TimerSubscriber::Callback>& list);

    double RealTime() const;
    double FixedTime() const;

    engine::HttpClient& http;
    engine::FrameLoop& loop;

    Event<const engine::DateTime&> onSynchronized;
    double syncRealTime = NeverSynchronized;
    engine::DateTime syncTime;

    std::map<std::string, TimerSubscriber, std::less<>> timerSubscribers;
    ReactiveDictionary<std::string, Countdown> nonSyncTimers;
    std::vector<TimerSubscriber::Callback> callbacksCache;
    bool callbacksCacheInUse = false;
    uint64_t nextSerial = 1;
    float nonSyncTimeScale = 1;

    // The fixed-step game time up to which the countdowns have been counted; a restart of the loops
    // goes on from here, so no game time between two counts is lost.
    double countdownsCountedTo = 0;
    // Countdowns whose expiry reactions run now: one set again from its reactions stays.
    std::set<std::string, std::less<>> expiringCountdowns;
    // Saved timers set while the clock stood still: their ends move with the clock when it synchronizes.
    std::set<std::string, std::less<>> unsynchronizedTimers;

    std::unique_ptr<engine::CancellationSource> timerCheckCancellation;
    bool remainRunning = false;
    engine::CancellationSource life;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
