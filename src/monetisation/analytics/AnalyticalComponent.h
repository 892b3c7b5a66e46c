#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

class IAnalyticsController;

// The analytics of a scene object, as screens and the controls bound to them reach it.
class AnalyticalComponent : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    IAnalyticsController* Analytics() const { return analyticsLife.IsAlive() ? analytics : nullptr; }

private:
    IAnalyticsController* analytics = nullptr;
    engine::LifetimeRef analyticsLife;
};

}  // namespace bw
