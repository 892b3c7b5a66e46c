#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IMoney;

// Beside a trade button: each successful trade of a named item reports the crystals spent on it
// (`eventName` {"Name": itemId, "Crystals": amount}); a blank item id reports nothing.
class CrystalUseAnalytical final : public engine::Component, public engine::IInjectable {
public:
    std::string eventName = "Crystals_Use";
    std::string itemId;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void OnTraded(const IMoney* price, bool success);

protected:
    void Start() override;

private:
    IAnalyticsController* analytics = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
