#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/economy/ShopInfo.h"
#include "data/params/ParamId.h"
#include "data/supplies/ItemId.h"
#include "data/units/UnitId.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "monetisation/analytics/JobCounter.h"

namespace bw {

class BonusesController;
class FoodInfo;
class GameAnalyticsController;
class GiftController;
class IncomeMultiplierController;
class IResearchInfo;
class ItemsController;
class LocationController;
class LocationEventsController;
class NecessitiesController;
class ResearchesController;
class ScheduleController;
class UnitController;
class UnitsController;
class UnitsInfo;

// What happens in the shown clinic, for the analytics: guests (special ones presented, deaths, needs
// gone critical, those doing well), staff per kind, meals and clothes made and eaten in their daily
// jobs as user properties; areas and talents researched, gifts taken, income multiplier time added and
// location events as Firebase events. Subscribes when the scene's objects are injected, to controllers
// that outlive the scene, and drops every listener when it is destroyed.
class LocationAnalytics final : public engine::Component, public engine::IInjectable {
public:
    const ParamId* moneyParam = nullptr;
    const ParamId* moneyGenerationParam = nullptr;
    // The store product of the remove-ads purchase (the name is the settings' own).
    std::string nodAdsInAppPurchaseId;
    engine::AssetRef<ShopInfo> shopInfo;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

private:
    void ListenResearches(ResearchesController& researches);
    void ListenNeeds(NecessitiesController& necessities, UnitsController& units);
    void SetCritical(NecessitiesController& necessities, const ParamId* param);
    void SetGuestsOk(NecessitiesController& necessities, UnitsController& units);
    void ListenStaff(UnitsController& units, const UnitsInfo* info);
    void SetStaffCount(UnitsController& units, const UnitId* id);
    void ListenGift(GiftController& gift, BonusesController* bonuses);
    void CountItems(ScheduleController& schedule, ItemsController& items, const FoodInfo* food);
    double RootValue(const ParamId* param) const;

    GameAnalyticsController* analytics = nullptr;
    LocationController* location = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::unique_ptr<JobCounter<const ItemId*>>> itemCounters;
};

}  // namespace bw
