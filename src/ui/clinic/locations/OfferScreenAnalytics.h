#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class LocationInfo;

// Reports an offer screen as "Pop_Up_Offer" (by default) to Firebase: "State" "Shown" when the screen is
// created, then "Closed" once it has hidden, with its type and offer names.
class OfferScreenAnalytics : public engine::Component, public engine::IInjectable {
public:
    std::string eventName = "Pop_Up_Offer";
    std::string typeName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    virtual std::string OfferName() const = 0;

    const LocationInfo* locationInfo = nullptr;

private:
    void Send(const char* state, const std::string& offerName);

    IAnalyticsController* analytics = nullptr;
    std::string sentName;
};

// Any offer screen, under the names set on it.
class SimpleOfferAnalytics final : public OfferScreenAnalytics {
public:
    std::string offerName;

    void Fields(engine::FieldVisitor& v) override;

protected:
    std::string OfferName() const override { return offerName; }
};

// The open-location screen: the offer "Open" + the location's id.
class OpenNewLocationModalAnalytics final : public OfferScreenAnalytics {
public:
    OpenNewLocationModalAnalytics() { typeName = "OpenLocation"; }

protected:
    std::string OfferName() const override;
};

// The welcome screen: the offer "Welcome" + the location's id.
class WelcomeLocationModalAnalytics final : public OfferScreenAnalytics {
public:
    WelcomeLocationModalAnalytics() { typeName = "WelcomeLocation"; }

protected:
    std::string OfferName() const override;
};

}  // namespace bw
