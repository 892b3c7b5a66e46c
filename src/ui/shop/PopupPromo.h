#pragma once

#include <memory>
#include <string>

#include "core/trade/IMoney.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class BonusesController;
class ShopInfo;
struct LotInfo;

// A banner of one store lot (its real-money price `money`): once every bonus the lot grants, money bonuses
// aside, is owned, the banner hides for good.
class PopupPromo final : public engine::Component, public engine::IInjectable {
public:
    std::unique_ptr<IMoney> money;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void UpdateUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const ShopInfo* shopInfo = nullptr;
    BonusesController* bonuses = nullptr;
    std::string productId;
    const LotInfo* lotInfo = nullptr;
    engine::Subscription activated;
};

}  // namespace bw
