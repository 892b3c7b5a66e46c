#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/IUpgradableModule.h"
#include "scene/modules/Locking.h"
#include "scene/modules/ScopedCopy.h"

namespace bw {

class ModuleView;
class ModuleVacantView;

// The part of a module that the player buys and upgrades. Below level 1, not upgrading and (unless
// `isOwnSequential`) not locked, it shows the vacant sign that invites the player to buy the module; its
// module view takes taps while the module can be bought (below level 1, unlocked, `upgrades` Own or
// Upgrade) or upgraded (level 1 or more, `upgrades` Upgrade), and only when the view's floor is not empty.
// Unless `isOwnSequential`, modules of one kind under one parent are bought in order: each waits for the
// nearest earlier one of its kind ("sibling"). Nothing of it is saved; it is rebuilt at every scene start.
class UpgradableModule final : public engine::Component,
                               public engine::IInjectable,
                               public IUpgradableModule,
                               public ILockable {
public:
    static constexpr int32_t Own = 1;
    static constexpr int32_t Upgrade = 2;
    static constexpr const char* SiblingReason = "sibling";

    // Own lets the player buy the module, Upgrade buy and upgrade it; other values neither.
    int32_t upgrades = Upgrade;
    // The path under content/ of the vacant sign's template.
    std::string vacantViewTemplate;
    bool isOwnSequential = false;

    bw::Locking& Locking() override { return locking; }
    ModuleView* View() const { return view.Get(); }
    // None while the sign is hidden.
    ModuleVacantView* VacantView() const;
    // Whether the module takes taps through this part now.
    bool HasTapTarget() const { return hasTapTarget; }

    void Inject(engine::Container& container) override { this->container = &container; }
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WaitForSibling();
    void ApplyLevel(int32_t level);
    void OnRemain(float remain);
    void ShowVacant();
    void HideVacant();
    void SetTapTarget(bool enable);

    engine::Handle<ModuleView> view;
    engine::Container* container = nullptr;
    bw::Locking locking;
    ScopedCopy vacant;
    bool hasTapTarget = false;
    engine::Subscription siblingLevel;
    engine::Subscription added;
    engine::Subscription removed;
    engine::Subscription remainChanged;
    engine::Subscription levelChanged;
};

}  // namespace bw
