#pragma once

#include <memory>
#include <vector>

#include "core/rewards/IRewardInfo.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A reward made of other rewards (complex ones too), given part by part in list order.
class ComplexRewardInfo : public IRewardInfo {
public:
    using PartList = std::vector<std::shared_ptr<IRewardInfo>>;

    ComplexRewardInfo() = default;
    explicit ComplexRewardInfo(PartList rewardInfos) : rewardInfos(std::move(rewardInfos)) {}

    const PartList& Parts() const { return rewardInfos; }

    // Each text joins the parts' texts with a line feed; the parts get no colour.
    std::string GetTitle() const override;
    std::string GetTitle(const engine::Color& color) const override;
    std::string GetSummary() const override;
    std::string GetBonus() const override;
    std::string GetBonus(const engine::Color&) const override { return GetBonus(); }
    std::string GetDescription() const override;

    void Fields(engine::FieldVisitor& v) override { v("rewardInfos", rewardInfos); }

private:
    template <class Text>
    std::string Join(Text text) const;

    PartList rewardInfos;
};

}  // namespace bw
