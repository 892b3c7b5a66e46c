#include "monetisation/analytics/AnalyticsRows.h"

#include "core/time/TimeController.h"
#include "core/trade/TradeController.h"
#include "data/AnalyticsInfo.h"
#include "data/AnalyticsSlot.h"
#include "engine/di/Container.h"
#include "logic/startup/ControllerInstallers.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/AnalyticsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void AddAnalyticsRows(ControllerInstallers& installers, bool developmentBuild) {
    installers.Add(AnalyticsController::Row, [developmentBuild](engine::ContainerBuilder& b) {
        b.RegisterEntryPoint<AnalyticsController>([developmentBuild](engine::Container& c) {
             Purchaser& purchaser = c.Resolve<Purchaser>();
             auto made = std::make_shared<AnalyticsController>(
                 c.Resolve<AnalyticsInfo>(), c.Resolve<AnalyticsSlot>(), c.Resolve<TimeController>(),
                 c.Resolve<TradeController>(), c.Resolve<AdsController>(), KorvenitLocator::getPlugin(),
                 developmentBuild);
             made->Init(purchaser);
             return made;
         }).As<AnalyticsController, IAnalyticsController, IAnalyticsNotifications>();
    });
}

}  // namespace bw
