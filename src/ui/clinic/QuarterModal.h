#pragma once

#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class ModuleUpgradeModal;
class ModuleView;
class ParamId;
class UnitController;
class UnitId;
class UnitsController;
class UnitsGroup;

// Beside the upgrade screen of the guards' quarter: the guards' stats with the change the selected part's
// next grade would bring, the numbers of guards and guests, the balance of their total health on a bar,
// and one badge per guest group placed along a bar by that group's share of the damage against the guards.
class QuarterModal final : public engine::Component, public engine::IInjectable {
public:
    // Sums of health or damage below this count as none.
    static constexpr double Nothing = 1.0 / 4096;

    const ParamId* hpParam = nullptr;
    const ParamId* damageParam = nullptr;
    // A filled image: its fill is the guards' share of the health.
    engine::Handle<engine::UiImage> powerSlider;
    // A template whose root carries a UiImage: one guest group's badge.
    engine::TemplateRef badgeTemplate;
    engine::Handle<engine::UiElement> badgesPlace;
    const UnitId* guardId = nullptr;
    engine::Handle<engine::UiText> guardsLabel;
    engine::Handle<engine::UiText> guestsLabel;
    std::vector<const UnitsGroup*> guestsGroups;
    engine::Handle<engine::UiElement> statsPlace;
    engine::Color baseStatColor = engine::Color::White();
    // A template whose root carries a ParamUI.
    engine::TemplateRef paramTemplate;
    // The stats to list; none: those of the room's view (its params containers).
    std::vector<const ParamId*> boostParamIds;
    std::string guardsFormat;
    std::string guestsFormat;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The guards' share of the health (half when neither has any).
    static double Balance(double guardsHealth, double guestsHealth);
    // Where a group's badge sits: its share of the damage against the guards, within [0.1, 0.9]; without
    // any damage on either side, `fallback` (before the same clamp).
    static double BadgePosition(double guardsDamage, double groupDamage, double fallback);
    // The stat after the selected part's next grade: |current + effect - |contribution||.
    static double NextStat(double current, double contribution, double effect);

    double ShownBalance() const { return balance; }
    const std::vector<double>& BadgePositions() const { return positions; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StatsUpdate();
    void PowersUpdate();
    void BadgesUpdate(const std::vector<UnitController*>& guards, const std::vector<UnitController*>& guests);
    bool IsGuest(const UnitController& unit) const;
    double Sum(const std::vector<UnitController*>& units, const ParamId* param) const;
    void Clear(const engine::Handle<engine::UiElement>& place);

    engine::Container* container = nullptr;
    UnitsController* units = nullptr;
    engine::Handle<ModuleView> moduleView;
    ModuleUpgradeModal* upgradeModal = nullptr;
    std::vector<const ParamId*> stats;
    double balance = 0.5;
    std::vector<double> positions;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
