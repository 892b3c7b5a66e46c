#pragma once

#include <string>

#include "core/rewards/IRewardInfo.h"
#include "core/rewards/RewardController.h"
#include "core/trade/TradeController.h"
#include "data/economy/SkinsController.h"
#include "engine/di/IInjectable.h"

namespace bw::engine {
class Container;
}

namespace bw {

// A reward that unlocks one skin: the locked skin of the id, or with "-1" the first locked skin. Its
// texts are those of that skin, empty while there is none (or before the skins are injected).
class SkinRewardInfo final : public IRewardInfo, public engine::IInjectable {
public:
    static constexpr const char* FirstLocked = "-1";

    SkinRewardInfo() = default;
    explicit SkinRewardInfo(std::string skinId) : skinId(std::move(skinId)) {}

    void Inject(engine::Container& container) override;
    const std::string& SkinId() const { return skinId; }
    // The skin the reward unlocks; none when the id names no locked skin.
    const SkinInfo* Target(const SkinsController& skins) const;

    std::string GetTitle() const override;
    std::string GetTitle(const engine::Color&) const override { return GetTitle(); }
    std::string GetSummary() const override { return {}; }
    std::string GetBonus() const override { return {}; }
    std::string GetBonus(const engine::Color&) const override { return {}; }
    std::string GetDescription() const override;

    void Fields(engine::FieldVisitor& v) override { v("skinId", skinId); }

private:
    std::string skinId;
    const SkinsController* skins = nullptr;
};

// Unlocks the reward's skin; with none left to unlock it logs "Not found skins" and does nothing.
class SkinRewardController final : public RewardController<SkinRewardInfo, SkinRewardController> {
public:
    explicit SkinRewardController(engine::Container& container);
    static void Register() { RegisterInCoupleFactory(); }

    void Deliver() override;
    void Deliver(const std::string&, TradeController::MethodObtaining) override { Deliver(); }

private:
    SkinsController& skins;
};

}  // namespace bw
