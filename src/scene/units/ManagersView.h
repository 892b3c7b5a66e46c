#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "data/modules/ModuleId.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "foundation/Event.h"

namespace bw {

class BonusesController;
class IBonusController;
class LocationView;

// One managers bonus: the character it brings and the module that character works in.
class ManagerActivateInfo {
public:
    const Bonus* bonus = nullptr;
    // The path under content/ of the character's template.
    std::string manager;
    const ModuleId* homeModule = nullptr;
    // Raised with the home module and the template to make one manager.
    Event<const ModuleId*, const std::string&> onActivation;

    ManagerActivateInfo() = default;
    // A copy takes the configuration, not the listeners.
    ManagerActivateInfo(const ManagerActivateInfo& other)
        : bonus(other.bonus), manager(other.manager), homeModule(other.homeModule) {}
    ManagerActivateInfo& operator=(const ManagerActivateInfo& other) {
        bonus = other.bonus;
        manager = other.manager;
        homeModule = other.homeModule;
        return *this;
    }

    // Raises `onActivation` when `controller` is this info's bonus.
    void Show(IBonusController* controller);

    void Fields(engine::FieldVisitor& v);
};

// Makes the managers of the location's managers bonuses: one for each bonus already active when the scene
// starts, and one more at every activation. A manager stands in its home module, made in a scope that
// gives it that module's view; it stays until the scene unloads. A home module the scene lacks gets none.
class ManagersView final : public engine::Component, public engine::IInjectable {
public:
    std::vector<ManagerActivateInfo> managers;

    void Spawn(const ModuleId* homeModule, const std::string& managerTemplate);
    size_t SpawnedCount() const { return scopes.size(); }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BonusesController* bonuses = nullptr;
    LocationView* view = nullptr;
    engine::Container* resolver = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::unique_ptr<engine::Container>> scopes;
};

}  // namespace bw
