#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class IResearchInfo;
class LocationView;
class ModalsInfo;
class ModuleView;
class RemoteBalanceKeysInfo;
class ResearchesController;
class TalentResearchInfo;

// One finished talent for the new-talent pop-up: the talent, its level when it finished and the view of
// the module it upgrades (none when the scene lacks it, or once that view is gone).
class ResearchTalentInfo {
public:
    ResearchTalentInfo() = default;
    ResearchTalentInfo(const TalentResearchInfo* talent, ModuleView* view, int32_t level);

    const TalentResearchInfo* Talent() const { return talent; }
    int32_t Level() const { return level; }
    ModuleView* GetModuleView() const { return view && viewLife.IsAlive() ? view : nullptr; }

private:
    const TalentResearchInfo* talent = nullptr;
    ModuleView* view = nullptr;
    engine::LifetimeRef viewLife;
    int32_t level = 0;
};

// The automatic offer "NewTalentResearched": the talents finished since, first in first out, one per
// pop-up. The remote key "talents_mode" at 0 or below switches it off for the run.
class ResearchedTalentsUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "NewTalentResearched";

    std::string TalentsMode = "talents_mode";

    std::string OfferName() const override { return Name; }
    // Listens to finished researches unless the talents are switched off.
    void Init();
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    size_t WaitingCount() const { return completedTalentResearch.size(); }
    bool IsListening() const { return finished.IsActive(); }

    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override { finished.Reset(); }

private:
    void Finished(const IResearchInfo& research);

    ModalsInfo* modalsInfo = nullptr;
    LocationView* locationView = nullptr;
    ResearchesController* researches = nullptr;
    const RemoteBalanceKeysInfo* keysInfo = nullptr;
    std::deque<ResearchTalentInfo> completedTalentResearch;
    engine::Subscription finished;
};

}  // namespace bw
