#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class IResearchInfo;
class LocationView;
class ModalsInfo;
class ModuleResearchInfo;
class ModuleView;
class ResearchesController;

// The modules an offer carries to the researched-area pop-up, in finish order; a view whose scene has gone
// is skipped.
class ResearchedModulesInfo {
public:
    ResearchedModulesInfo() = default;
    explicit ResearchedModulesInfo(const std::vector<ModuleView*>& views);

    size_t Count() const { return modules.size(); }
    // None for an index out of range or a view gone.
    ModuleView* GetModule(size_t index) const;

private:
    std::vector<std::pair<ModuleView*, engine::LifetimeRef>> modules;
};

// The automatic offer "ResearchedArea": the rooms that finished area researches opened since it was last
// shown, presented by the pop-up with the teasers of the last finished area.
class ResearchedAreasUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "ResearchedArea";

    std::string OfferName() const override { return Name; }
    // Listens to finished researches.
    void Init();
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    size_t CollectedCount() const { return researchedModuleViews.size(); }

    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override { finished = {}; }

private:
    void Finished(const IResearchInfo& research);

    std::vector<ModuleView*> researchedModuleViews;
    std::shared_ptr<ModuleResearchInfo> researchedAreaInfo;
    ModalsInfo* modalsInfo = nullptr;
    LocationView* location = nullptr;
    ResearchesController* researches = nullptr;
    engine::Subscription finished;
};

}  // namespace bw
