#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiText;
}  // namespace engine

class UiButtonPlus;
class IParam;
class IParamsContainer;
class LocationController;
class ModuleId;
class ParamAccumulator;
class ParamId;
class ParamInfo;
class StyleInfo;
class TimeInfo;
class UnitsController;
class UnitsGroup;
class UnitsInfo;

// The economy of the current location: its income per income period and its base income, and how much of
// the soft-money generation, energy and water comes from the wards (with their parents and parts), from
// the other modules, from the patients and from the staff, with the wards' and the staff's occupancy. The
// wards and the other modules are chosen once, when the screen starts; the numbers follow their params. A
// param or label that is not there leaves its line out.
class StatisticsModal final : public engine::Component, public engine::IInjectable {
public:
    StatisticsModal();
    ~StatisticsModal() override;

    engine::Handle<UiButtonPlus> closeButton;
    const ParamId* energyId = nullptr;
    const ParamId* waterId = nullptr;
    engine::Handle<engine::UiElement> hourlyIncomePanel;
    engine::Handle<engine::UiText> hourlyIncomeLabel;
    engine::Handle<engine::UiText> locationBaseIncomeLabel;
    engine::Handle<engine::UiText> wardsDailyIncomeLabel;
    engine::Handle<engine::UiText> guestsDailyIncomeLabel;
    engine::Handle<engine::UiText> staffDailyIncomeLabel;
    const ModuleId* wardModuleId = nullptr;
    engine::Handle<engine::UiText> wardsEnergyLabel;
    engine::Handle<engine::UiText> wardsWaterLabel;
    engine::Handle<engine::UiText> wardsCapacityLabel;
    engine::Handle<engine::UiText> wardsIncomeLabel;
    engine::Handle<engine::UiText> servicesEnergyLabel;
    engine::Handle<engine::UiText> servicesWaterLabel;
    const UnitsGroup* guestsGroup = nullptr;
    const UnitsGroup* staffGroup = nullptr;
    engine::Handle<engine::UiText> staffCapacityLabel;
    engine::Handle<engine::UiText> staffIncomeLabel;

    const std::vector<std::string>& WardsEffects() const { return wardsEffects; }
    const std::vector<std::string>& ServicesEffects() const { return servicesEffects; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void UpdateHourlyBalance();
    void UpdateWards();
    void UpdateServices();
    void UpdateGuests();
    void UpdateEmployees();

    // The sum of the accumulator's additions whose source is among `sources`; 0 without the accumulator.
    static double SummaryEffect(const ParamAccumulator* accumulator, const std::vector<std::string>& sources);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FindEffects();
    ParamAccumulator* Accumulator(const ParamId* id);
    void Watch(IParam* watched, std::vector<void (StatisticsModal::*)()> updates);
    std::string MoneyText(double amount) const;
    static std::string ParamText(const ParamInfo* info, double amount);
    std::vector<std::string> UnitSources(const UnitsGroup* group) const;

    IParamsContainer* params = nullptr;
    LocationController* location = nullptr;
    UnitsController* units = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    // The soft money's record, whose icon the money texts carry.
    const ParamInfo* moneyInfo = nullptr;
    const StyleInfo* styleInfo = nullptr;
    const TimeInfo* timeInfo = nullptr;
    ParamAccumulator* moneySoftGenerator = nullptr;
    ParamAccumulator* energy = nullptr;
    ParamAccumulator* water = nullptr;
    IParam* staffCount = nullptr;
    IParam* guestsCount = nullptr;
    std::vector<std::string> wardsEffects;
    std::vector<std::string> servicesEffects;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
