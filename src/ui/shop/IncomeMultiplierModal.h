#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IModal;
class IncomeMultiplierController;
class UiTradeButton;

// The multiplier screen: each paid tap on its trade button adds one portion of multiplier time; the screen
// hides itself once the multiplier switches off for good.
class IncomeMultiplierModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiTradeButton> addTimeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    UiTradeButton* AddTimeButton() const { return addTimeButton.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IModal* modal = nullptr;
    IncomeMultiplierController* incomeMultiplier = nullptr;
    engine::Subscription traded;
    engine::Subscription isActive;
};

// Reports the multiplier screen as the pop-up offer "IncomeMultiplier" of the type "Multiplier": shown,
// then declined, or closed after a tap on its trade button (the tap counts whether the payment succeeds).
class IncomeMultiplierRewardAnalytics final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* TypeName = "Multiplier";
    static constexpr const char* OfferName = "IncomeMultiplier";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    class IAnalyticsController* analytics = nullptr;
    IModal* modal = nullptr;
    bool isAccept = false;
    engine::Subscription click;
};

}  // namespace bw
