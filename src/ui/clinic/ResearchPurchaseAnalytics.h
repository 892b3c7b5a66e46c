#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IMoney;
class ResearchGroup;

// Beside a research skip button: counts the skips of its group and the crystals they cost as the user
// properties "m_research_{group}_skip_count" and "m_research_{group}_skip_spent".
class ResearchPurchaseAnalytics final : public engine::Component, public engine::IInjectable {
public:
    const ResearchGroup* researchGroup = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { traded = {}; }

private:
    void Traded(const IMoney* price, bool success);

    IAnalyticsController* analytics = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
