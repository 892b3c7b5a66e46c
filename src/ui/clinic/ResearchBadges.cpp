/*
 * Drives three badges from research state, and all of them show or hide through SetMissed. Two
 * recompute from scratch whenever a research starts or finishes, one of them also when soft
 * currency changes. The third follows the timers of individual researches, which carry the
 * research's name, and turns their remaining time into a fill. Each badge resolves its services in
 * Inject, quietly does nothing in Start if a required one is absent, and stops listening in
 * OnDestroy.
 */
#include "ui/clinic/ResearchBadges.h"

#include "core/time/TimeController.h"
#include "core/trade/TradeController.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamIds.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchGroups.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "logic/locations/LocationController.h"
#include "logic/research/ResearchesController.h"

namespace bw {

namespace {

// Subscribes one callback to both the started and the finished event, ignoring which research it
// was. The caller must keep the returned subscriptions for as long as it wants the calls, and
// clears them to stop.
std::vector<engine::Subscription> ListenResearches(ResearchesController& researches, engine::LifetimeRef life,
                                                   ListenerKey key, const std::function<void()>& call) {
    std::vector<engine::Subscription> subscriptions;
    for (Event<const IResearchInfo&>* event :
         {&researches.OnResearchStarted(), &researches.OnResearchFinished()}) {
        subscriptions.push_back(event->Subscribe(
            Listener<const IResearchInfo&>(key, life, [call](const IResearchInfo&) { call(); })));
    }
    return subscriptions;
}

// Whether a talent's prerequisites are done and the player can pay its next step.
bool TalentPayable(ResearchesController& researches, TradeController& trade,
                   const TalentResearchInfo& talent) {
    for (const ResearchId* id : talent.Dependents()) {
        if (!researches.IsResearched(id)) return false;
    }
    // Level 0 stands when no level is found, so an unstarted talent is priced by its first grade.
    int32_t level = 0;
    researches.TryGetLevel(talent.Id(), level);
    for (const ParamEffect& effect : talent.GetGrade(level).gradingEffects) {
        // The first soft currency effect decides the answer, and a grade with none counts as not
        // payable.
        if (effect.ParamId() != ParamIds::MoneySoft()) continue;
        // The price is the size of the effect whatever its sign: an effect of -250 asks whether
        // 250 can be paid.
        const MoneyParam price(effect.ParamId(), std::abs(effect.Value()));
        return trade.CanPay(&price);
    }
    return false;
}

}  // namespace

void ResearchAvailableBadge::Inject(engine::Container& container) {
    trade = container.TryResolve<TradeController>();
    researches = container.TryResolve<ResearchesController>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
    // Taken so that OnDestroy can tell whether the raw trade pointer may still be used.
    servicesLife = container.Life();
}

void ResearchAvailableBadge::Start() {
    ResearchBadge::Start();
    // Check dereferences these two without testing them, so nothing may subscribe it before this
    // line. Trade is optional: without it areas can still light the badge, but talents cannot.
    if (!researches || !researchesInfo) return;
    if (trade) {
        listensTrade = true;
        trade->ListenChanged(
            MoneyParam::CurrencyName,
            Listener<>(ListenerKey::Of<&ResearchAvailableBadge::Check>(this), Life(), [this] { Check(); }));
    }
    subscriptions = ListenResearches(
        *researches, Life(), ListenerKey::Of<&ResearchAvailableBadge::Check>(this), [this] { Check(); });
    // The events report changes only, so the state at the start is worked out here.
    Check();
}

void ResearchAvailableBadge::OnDestroy() {
    subscriptions.clear();
    // Skipped once the services' container has ended, because trade would then point to a
    // destroyed object. The listener passed for removal has an empty body and no lifetime, so it
    // must carry the same key as the one registered in Start.
    if (listensTrade && trade && servicesLife.IsAlive())
        trade->ForgetChanged(MoneyParam::CurrencyName,
                             Listener<>(ListenerKey::Of<&ResearchAvailableBadge::Check>(this), {}, [] {}));
    listensTrade = false;
}

void ResearchAvailableBadge::Check() {
    // Any running research puts the badge out, whichever group it belongs to.
    if (!researches->ActiveResearches().empty()) {
        SetMissed(false);
        return;
    }
    bool any = false;
    for (const ResearchesInfo::Record& record : researchesInfo->All()) {
        if (!record || !Tracks(record->Group()) || researches->IsResearched(record->Id())) continue;
        // An unfinished area is enough by itself, with no check of price or prerequisites.
        if (dynamic_cast<const ModuleResearchInfo*>(record.get())) {
            any = true;
        } else if (const auto* talent = dynamic_cast<const TalentResearchInfo*>(record.get())) {
            any = trade && TalentPayable(*researches, *trade, *talent);
        }
        if (any) break;
    }
    SetMissed(any);
}

void AvailableResearchBadge::Inject(engine::Container& container) {
    location = container.TryResolve<LocationController>();
    researches = container.TryResolve<ResearchesController>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
}

void AvailableResearchBadge::Start() {
    Badge::Start();
    if (!location || !researches || !researchesInfo) return;
    subscriptions = ListenResearches(*researches, Life(),
                                     ListenerKey::Of<&AvailableResearchBadge::UpdateVisibility>(this),
                                     [this] { UpdateVisibility(); });
    UpdateVisibility();
}

void AvailableResearchBadge::UpdateVisibility() {
    ResearchesInfo::Records records;
    // When the location has no entry the badge keeps the state it had.
    if (!researchesInfo->TryGetResearches(location->Id(), records)) return;
    bool left = false;
    for (const ResearchesInfo::Record& record : records) {
        if (record && !researches->IsResearched(record->Id()) && !researches->IsResearching(record->Id())) {
            left = true;
            break;
        }
    }
    // With three records, two of them done and nothing running, the badge is lit. Starting the
    // third puts it out, and finishing it keeps it out because nothing is left.
    SetMissed(researches->ActiveResearches().empty() && left);
}

void ResearchProgressBadge::Fields(engine::FieldVisitor& v) {
    ResearchBadge::Fields(v);
    v("progressFill", progressFill);
}

void ResearchProgressBadge::Inject(engine::Container& container) {
    researchesInfo = container.TryResolve<ResearchesInfo>();
    researches = container.TryResolve<ResearchesController>();
    time = container.TryResolve<TimeController>();
    servicesLife = container.Life();
}

void ResearchProgressBadge::Start() {
    ResearchBadge::Start();
    if (!researchesInfo || !researches || !time) return;
    // The groups are read once here, so a group added later gets no timer listeners. Researches
    // already done are passed over.
    for (const ResearchesInfo::Record& record : researchesInfo->All()) {
        if (!record || !Tracks(record->Group()) || researches->IsResearched(record->Id())) continue;
        // The timer is found by the research's name, and the same string is kept in tracked so
        // that OnDestroy can undo the registration.
        const std::string timer = record->Id()->Name();
        tracked.push_back(timer);
        // The callback holds a bare pointer, so the record must stay in researchesInfo while the
        // listener is registered.
        const IResearchInfo* info = record.get();
        time->ListenTimerStart(
            timer,
            TimeController::Reaction(ListenerKey::Of<&ResearchProgressBadge::Started>(this), Life(),
                                     [this, info] { Started(*info); }),
            false, true);
        time->ListenTimerRemain(
            timer,
            TimeController::RemainReaction(ListenerKey::Of<&ResearchProgressBadge::Remaining>(this), Life(),
                                           [this](engine::TimeSpan r) { Remaining(r); }),
            false);
        time->ListenTimerExpire(
            timer,
            TimeController::Reaction(ListenerKey::Of<&ResearchProgressBadge::Expired>(this), Life(),
                                     [this] { Expired(); }),
            false);
    }
}

void ResearchProgressBadge::OnDestroy() {
    if (time && servicesLife.IsAlive()) {
        for (const std::string& timer : tracked) {
            // The same member keys serve every timer, so the timer name and the key together pick
            // out a registration.
            time->ForgetTimerStart(timer, ListenerKey::Of<&ResearchProgressBadge::Started>(this));
            time->ForgetTimerRemain(timer, ListenerKey::Of<&ResearchProgressBadge::Remaining>(this));
            time->ForgetTimerExpire(timer, ListenerKey::Of<&ResearchProgressBadge::Expired>(this));
        }
    }
    tracked.clear();
}

// Sets the full duration that Remaining divides by. One value serves all tracked timers, so the
// latest start decides it. A talent's duration depends on its level, and a record of another kind
// gets zero, which leaves the fill untouched.
void ResearchProgressBadge::Started(const IResearchInfo& record) {
    if (dynamic_cast<const TalentResearchInfo*>(&record)) {
        int32_t level = 0;
        researches->TryGetLevel(record.Id(), level);
        totalDuration = record.GetDuration(level);
    } else if (dynamic_cast<const ModuleResearchInfo*>(&record)) {
        totalDuration = record.Duration();
    } else {
        totalDuration = engine::TimeSpan();
    }
    SetMissed(true);
}

void ResearchProgressBadge::Remaining(engine::TimeSpan remaining) {
    engine::UiImage* widget = progressFill.Get();
    engine::Image* fill = widget ? widget->Get() : nullptr;
    const double total = totalDuration.TotalSeconds();
    // With 600 seconds in total and 150 left the fill is 1 - 150 / 600 = 0.75. A total of zero, as
    // before the first start, is skipped to avoid dividing by it.
    if (fill && total > 0) fill->fillAmount = static_cast<float>(1 - remaining.TotalSeconds() / total);
}

void ResearchProgressBadge::Expired() {
    SetMissed(false);
}

}  // namespace bw
