#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class LocationView;
class ModalsInfo;
class ModuleId;
class ModuleView;
class RemoteBalanceKeysInfo;

// A module kind whose new-building pop-up a remote key switches: empty, blank or absent keys let it
// count; otherwise its value must be an integer above 0 ("5%" is 5 / 100, so 0).
struct RemoteBalanceActiveModuleInfo {
    const ModuleId* moduleId = nullptr;
    std::string key;

    bool TryPassed(const RemoteBalanceKeysInfo& keys) const;
    void Fields(engine::FieldVisitor& v);
};

// The rooms one new-building pop-up presents, in the order they became owned; a view whose scene has gone
// reads as none.
class CompletedModulesInfo {
public:
    CompletedModulesInfo() = default;
    explicit CompletedModulesInfo(const std::vector<ModuleView*>& views);

    size_t Count() const { return completeModules.size(); }
    ModuleView* GetModule(size_t index) const;

private:
    std::vector<std::pair<ModuleView*, engine::LifetimeRef>> completeModules;
};

// The automatic offer "NewBuilding": the congratulated rooms that became owned since it was last shown,
// handed together to one pop-up.
class NewBuildingUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "NewBuilding";

    std::vector<const ModuleId*> modulesCongratulations;
    std::vector<RemoteBalanceActiveModuleInfo> activeModuleInfos;

    std::string OfferName() const override { return Name; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    size_t WaitingCount() const { return moduleOwnedViews.size(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override { ownedListeners.clear(); }

private:
    bool IsActive(const ModuleId* kind) const;
    void OwnedChanged(ModuleView& view, bool owned);

    LocationView* locationView = nullptr;
    ModalsInfo* modalsInfo = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    std::vector<ModuleView*> allModules;
    std::vector<ModuleView*> moduleOwnedViews;
    std::vector<engine::Subscription> ownedListeners;
};

}  // namespace bw
