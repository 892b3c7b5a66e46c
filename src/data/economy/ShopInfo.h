#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/IRewardInfo.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// One lot of the shop: the store product and what a purchase of it delivers.
struct LotInfo {
    std::string productId;
    std::shared_ptr<IRewardInfo> reward;

    const std::string& ProductId() const { return productId; }
    const IRewardInfo* RewardInfo() const { return reward.get(); }

    void Fields(engine::FieldVisitor& v) {
        v("productId", productId);
        v("reward", reward);
    }
};

// The shop's lots by store product id; of two lots of one product the later one counts.
class ShopInfo final : public engine::Asset {
public:
    // The lot of exactly that product id; none when there is none.
    const LotInfo* TryGet(const std::string& productId) const {
        const auto found = namedLots.find(productId);
        return found == namedLots.end() ? nullptr : found->second;
    }
    const std::vector<LotInfo>& Lots() const { return lots; }

    void Fields(engine::FieldVisitor& v) override { v("lots", lots); }

protected:
    void OnEnable() override {
        namedLots.clear();
        for (const LotInfo& lot : lots) namedLots[lot.productId] = &lot;
    }

private:
    std::vector<LotInfo> lots;
    std::map<std::string, const LotInfo*> namedLots;
};

}  // namespace bw
