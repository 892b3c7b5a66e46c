#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IModalsController;
class UnitView;

// In the location's UI: a tap on a unit in the scene opens the unit's summary.
class UnitSummaryOpener final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    void Open(UnitView& view);

    IModalsController* modals = nullptr;
    engine::Subscription interested;
};

}  // namespace bw
