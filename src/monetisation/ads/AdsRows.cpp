/*
 * Registers the factory that builds the ads service from objects the container can resolve, so its
 * info, slot, purchaser and frame loop have to be available when the factory runs. One
 * registration answers for both the concrete type and the bypass interface.
 */
#include "monetisation/ads/AdsRows.h"

#include "data/economy/AdsInfo.h"
#include "data/economy/AdsSlot.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "logic/startup/ControllerInstallers.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void AddAdsRows(ControllerInstallers& installers) {
    installers.Add(AdsController::Row, [](engine::ContainerBuilder& b) {
        b.Register<AdsController>([](engine::Container& c) {
             return std::make_shared<AdsController>(
                 c.Resolve<AdsInfo>(), c.Resolve<AdsSlot>(), c.Resolve<Purchaser>(),
                 c.Resolve<engine::FrameLoop>().GetTime(), KorvenitLocator::getPlugin());
         }).As<AdsController, IRewardedVideoBypass>();
    });
}

}  // namespace bw
