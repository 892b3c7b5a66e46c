#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IModal;
class LocationEventModalInfo;

// Reports a location event's message as the pop-up "Pop_Up_Offer" of the type "Penalty" under the event's
// name: "Shown" when the screen is created, "Accepted" once it has hidden, whichever way it closed.
class LocationEventModalAnalytics final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* TypeName = "Penalty";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    void Send(const char* state);

    IAnalyticsController* analytics = nullptr;
    IModal* modal = nullptr;
    std::string offerName;
};

}  // namespace bw
