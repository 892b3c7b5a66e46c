#pragma once

#include <string>

#include "core/rewards/IRewardedVideoBypass.h"
#include "core/trade/IMoney.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A rewarded video as a price. Its amount is always 0. It shows itself as the localized "MoneyAds" in the
// "Ads" style, or, while the ads service bypasses videos, as "MoneyAds_AdsBypass" in the "AdsBypass"
// style; it learns of the ads service by injection (a trade button injects its price), and without one
// videos count as shown.
class MoneyAds : public IMoney, public engine::IInjectable {
public:
    static const std::string CurrencyName;  // "Ads"

    // Where the video is offered, for the ads service's reports; may be blank.
    std::string context;

    const std::string& Currency() const override { return CurrencyName; }
    double Amount() const override { return 0; }
    // Stores nothing: a video has no amount.
    void SetAmount(double value) override;
    std::string Formatted() const override;
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneyAds>(*this); }

    void Inject(engine::Container& container) override;
    // The ads service's bypass flag; none until injected, when the scope has no ads service, or once the
    // scope has gone.
    IReadOnlyReactive<bool>* Bypass() const { return bypassLife.IsAlive() ? bypass : nullptr; }
    bool IsBypassed() const { return Bypass() && bypass->Value(); }

    void Fields(engine::FieldVisitor& v) override { v("context", context); }

private:
    IReadOnlyReactive<bool>* bypass = nullptr;
    // The life of the scope that gave the ads service, which lives at least as long.
    engine::LifetimeRef bypassLife;
};

}  // namespace bw
