#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class GameAnalyticsController;

// Beside the upgrade screen: a part bought or upgraded for crystals is reported under `eventName` with the
// part's name and the crystals paid; a blank name reports nothing.
class AnalyticalModuleUpgrade final : public engine::Component, public engine::IInjectable {
public:
    std::string eventName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GameAnalyticsController* analytics = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
