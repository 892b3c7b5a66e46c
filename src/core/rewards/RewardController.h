#pragma once

#include <string>

#include "core/rewards/IRewardController.h"
#include "core/rewards/RewardInfoKinds.h"
#include "framework/managers/CoupleFactory.h"

namespace bw {

// The base of a deliverer of one kind of description (TInfo); TController is the deriving kind itself.
// Deliverers are made by the container of a delivery scope, which holds the description.
template <class TInfo, class TController>
class RewardController : public IRewardController {
public:
    explicit RewardController(TInfo& info) : info(info) {}

    const IRewardInfo& Info() const override { return info; }
    bool CanBeDelivered() const override { return true; }

    // Pairs TInfo with TController in the couple table of rewards; run once at load by the kind's
    // static Register().
    static void RegisterInCoupleFactory() {
        CoupleFactory<IRewardInfo, IRewardController>::template Register<TInfo, TController>();
        RewardInfoKinds::Register<TInfo>();
    }

protected:
    TInfo& RewardInfo() const { return info; }

private:
    TInfo& info;
};

}  // namespace bw
