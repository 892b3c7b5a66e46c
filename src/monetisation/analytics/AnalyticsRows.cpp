/*
 * Builds the analytics service inside a container factory and finishes it there, so whoever
 * resolves it gets an object that already follows purchases and, where the scope has them, the
 * mini-games. Construction comes first, then Init, then the optional listener, since both calls
 * need the made object.
 */
#include "monetisation/analytics/AnalyticsRows.h"

#include "core/time/TimeController.h"
#include "core/trade/TradeController.h"
#include "data/AnalyticsSlot.h"
#include "engine/di/Container.h"
#include "engine/io/Preferences.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/startup/ControllerInstallers.h"
#include "logic/tutorial/TutorialController.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/GameAnalyticsController.h"
#include "monetisation/analytics/GameAnalyticsInfo.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void AddAnalyticsRows(ControllerInstallers& installers, bool developmentBuild) {
    // The flag is captured by value in both lambdas, so the factory does not depend on this
    // function's argument still existing when it runs.
    installers.Add(AnalyticsController::Row, [developmentBuild](engine::ContainerBuilder& b) {
        b.RegisterEntryPoint<GameAnalyticsController>([developmentBuild](engine::Container& c) {
             Purchaser& purchaser = c.Resolve<Purchaser>();
             auto made = std::make_shared<GameAnalyticsController>(
                 c.Resolve<GameAnalyticsInfo>(), c.Resolve<AnalyticsSlot>(), c.Resolve<TimeController>(),
                 c.Resolve<TradeController>(), c.Resolve<AdsController>(), c.Resolve<LocationsController>(),
                 c.Resolve<TutorialController>(), c.TryResolve<ProfilesAvailabilityController>(),
                 c.Resolve<engine::Preferences>(), KorvenitLocator::getPlugin(), developmentBuild);
             made->Init(purchaser);
             if (auto* metaGames = c.TryResolve<MetaGamesController>()) made->ListenMetaGames(*metaGames);
             // One shared object answers for all four types. LocationAnalytics, for one, asks for
             // the concrete class and listens to nothing when that lookup finds none.
             return made;
         }).As<GameAnalyticsController, AnalyticsController, IAnalyticsController, IAnalyticsNotifications>();
    });
}

}  // namespace bw
