#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/economy/Bonus.h"
#include "data/economy/BonusesSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "foundation/Event.h"
#include "logic/economy/IBonusController.h"

namespace bw {

// The active bonuses of one location: one controller per bonus of the saved list, made in a child scope
// of the location that holds the bonus, so that creating it applies the bonus's effect here. A bonus
// granted anywhere reaches every location through the slot; only the granting location sees it as new.
// Main thread only; the slot and the container must outlive it.
class BonusesController {
public:
    BonusesController(BonusesSlot& slot, engine::Container& container);
    ~BonusesController();
    BonusesController(const BonusesController&) = delete;
    BonusesController& operator=(const BonusesController&) = delete;

    // Grants the bonus; nothing for one already active.
    void Activate(const Bonus& bonus);
    // Whether this location has made a controller for the bonus.
    bool IsActive(const Bonus* bonus) const { return bonus && active.contains(bonus); }
    // The controllers of the active bonuses, in the order they were made (none for a bonus whose
    // controller could not be made).
    std::vector<IBonusController*> ActiveBonuses() const;
    // Every bonus of the enumeration's permanent list is active (true for an empty list).
    bool AllPermanentsIsActive() const;
    bool AnyManagersIsActive() const;
    bool AnyBankIsActive() const;
    // Raised once per made controller (none when it could not be made).
    Event<IBonusController*>& OnActivated() { return onActivated; }
    // Calls `listener` for each active bonus now, in order, and for every one made later, until the
    // subscription ends: what shows or applies a bonus needs both the ones it came too late for and the next.
    [[nodiscard]] engine::Subscription ListenActive(Listener<IBonusController*> listener);

private:
    struct Active {
        std::shared_ptr<BonusStartInfo> startInfo;
        std::unique_ptr<engine::Container> scope;
        IBonusController* controller = nullptr;
    };

    void CreateController(const BonusDescriptor& bonus);
    bool AnyIsActive(const std::vector<const Bonus*>& bonuses) const;

    BonusesSlot& slot;
    engine::Container& container;
    std::map<const Bonus*, Active> active;
    std::vector<const Bonus*> order;
    BonusStartInfo startInfo;
    Event<IBonusController*> onActivated;
    engine::Subscription bonusAdded;
};

}  // namespace bw
