#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class ResearchesController;
class ResearchesInfo;
class UiLocalizeText;

// A line shown while any research of the location runs, in the research feature's own words.
class ActiveResearchWarning final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> label;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { subscriptions.clear(); }

private:
    void UpdateVisibility();

    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
