/*
 * Gives each bonus in the slot a child scope and a controller, whose constructor applies the
 * effect. Saved bonuses and ones added later take the same path through CreateController, and the
 * start info copied into the scope tells them apart. The map finds a bonus's entry, while the
 * order list keeps the sequence of activation for listing and for undoing in reverse; both are
 * filled together, so every bonus in the list has an entry.
 */
#include "logic/economy/BonusesController.h"

#include <algorithm>

#include "data/economy/Bonuses.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BonusController.h"

namespace bw {

BonusesController::BonusesController(BonusesSlot& slot, engine::Container& container)
    : slot(slot), container(container) {
    bonusAdded =
        slot.OnBonusAdded.Subscribe([this](const BonusDescriptor& bonus) { CreateController(bonus); });
    for (const BonusDescriptor& bonus : slot.Bonuses()) CreateController(bonus);
}

BonusesController::~BonusesController() {
    // Stops listening first, so no controller is made while the scopes are being disposed. A scope
    // is null if its creation threw.
    bonusAdded = {};
    // The latest bonus's effect is undone first.
    for (auto bonus = order.rbegin(); bonus != order.rend(); ++bonus) {
        if (auto& scope = active.at(*bonus).scope) scope->Dispose();
    }
}

void BonusesController::Activate(const Bonus& bonus) {
    // The flag is up only during the call that adds the bonus, so CreateController must run inside
    // it, from OnBonusAdded, to see a new bonus.
    startInfo.IsNew = true;
    slot.TryAddBonus(BonusDescriptor{&bonus});
    startInfo.IsNew = false;
}

void BonusesController::CreateController(const BonusDescriptor& descriptor) {
    const Bonus* bonus = descriptor.Id;
    // A saved name that names no bonus any more, or a bonus made here already, gives nothing.
    if (!bonus || active.contains(bonus)) return;
    engine::Log::Info(engine::CompositeFormat::FormatInvariant("Bonuses: activating {1} {0}", bonus->Name(),
                                                               std::string(startInfo.IsNew ? "new" : "old")));
    // Recorded before anything can throw, so a bonus that fails stays known and is not tried
    // again.
    Active& entry = active[bonus];
    order.push_back(bonus);
    // A copy of its own, since Activate resets the shared flag as soon as the slot returns.
    entry.startInfo = std::make_shared<BonusStartInfo>(startInfo);
    try {
        entry.scope = container.CreateChild("Bonus " + bonus->Name(), [&](engine::ContainerBuilder& builder) {
            // Bonus assets are read-only; the container hands out what it holds without const.
            BonusKindScopes::RegisterInstance(builder, const_cast<Bonus&>(*bonus));
            builder.RegisterInstance(entry.startInfo);
        });
        entry.controller = CoupleFactory<Bonus, IBonusController>::GetResolver(*entry.scope);
    } catch (...) {
        // Logged and not rethrown, so one failing bonus does not keep the constructor's loop from
        // the rest.
        engine::Log::Exception(std::current_exception(), bonus->Name());
    }
    onActivated.Raise(entry.controller);
}

std::vector<IBonusController*> BonusesController::ActiveBonuses() const {
    std::vector<IBonusController*> controllers;
    for (const Bonus* bonus : order) {
        if (IBonusController* controller = active.at(bonus).controller) controllers.push_back(controller);
    }
    return controllers;
}

engine::Subscription BonusesController::ListenActive(Listener<IBonusController*> listener) {
    if (!listener) return {};
    // Copied before the listener is moved into the subscription, because the replay below still
    // needs it.
    const Listener<IBonusController*>::Function call = listener.call;
    engine::Subscription subscription = onActivated.Subscribe(std::move(listener));
    // Replays a snapshot in order of activation. A bonus activated during the replay arrives
    // through the subscription instead.
    for (IBonusController* controller : ActiveBonuses()) call(controller);
    return subscription;
}

// True when there is no Bonuses instance or the permanent list is empty, whereas the two Any
// checks below give false in those cases.
bool BonusesController::AllPermanentsIsActive() const {
    const Bonuses* bonuses = Bonuses::Instance();
    if (!bonuses) return true;
    const auto& permanent = bonuses->PermanentBonuses();
    return std::all_of(permanent.begin(), permanent.end(),
                       [this](const Bonus* bonus) { return IsActive(bonus); });
}

bool BonusesController::AnyManagersIsActive() const {
    const Bonuses* bonuses = Bonuses::Instance();
    return bonuses && AnyIsActive(bonuses->ManagersPermanentBonuses());
}

bool BonusesController::AnyBankIsActive() const {
    const Bonuses* bonuses = Bonuses::Instance();
    return bonuses && AnyIsActive(bonuses->BankPermanentBonuses());
}

bool BonusesController::AnyIsActive(const std::vector<const Bonus*>& bonuses) const {
    return std::any_of(bonuses.begin(), bonuses.end(),
                       [this](const Bonus* bonus) { return IsActive(bonus); });
}

}  // namespace bw
