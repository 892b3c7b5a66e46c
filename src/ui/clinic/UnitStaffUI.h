#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "foundation/ReactiveValue.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class IMoney;
class IParam;
class ParamsInfo;
class ResearchesController;
class ResearchesInfo;
class UiButtonPlus;
class UiLocalizeText;
class UiTradeButton;
class UnitController;
class UnitInfo;
class UnitsController;

// One card of the staff screen: one staff kind with its count against its capacity, its salaries, and the
// buttons that hire one more (for the kind's hire price, or free while the card shows a free-hire quota of
// the kind's group) and dismiss the last one. A researcher cannot be dismissed while a research runs and
// no other researcher is left. Every display part may be missing.
class UnitStaffUI final : public engine::Component, public engine::IInjectable {
public:
    UnitStaffUI();
    ~UnitStaffUI() override;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<UiLocalizeText> countLabel;
    engine::Handle<UiLocalizeText> salaryLabel;
    engine::Handle<UiLocalizeText> salaryTotalLabel;
    engine::Handle<engine::UiElement> panel;
    engine::Color panelEmptyColor = engine::Color::White();
    engine::Color panelNormalColor = engine::Color::White();
    std::vector<engine::Handle<engine::UiElement>> panelForegrounds;
    engine::Color panelEmptyForegroundColor = engine::Color::White();
    engine::Color panelNormalForegroundColor = engine::Color::White();
    engine::Handle<engine::SceneObject> fullWarning;
    std::vector<engine::Handle<engine::SceneObject>> emptyWarnings;
    engine::Handle<engine::SceneObject> fireLocker;
    engine::Handle<UiLocalizeText> fireLockerLabel;
    engine::Handle<UiTradeButton> hireButton;
    engine::Handle<UiButtonPlus> fireButton;

    UiTradeButton* HireButton() const { return hireButton.Get(); }
    UiButtonPlus* FireButton() const { return fireButton.Get(); }
    const UnitInfo* Info() const { return info; }
    // The salary of all units of the card's kind, signed as the kind's stay effect is.
    ReactiveValue<double>& SalaryTotal() { return salaryTotal; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void UpdateUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowKind();
    void CheckNewUnit(UnitController* unit);
    void OnHireTraded(const IMoney* price, bool success);
    void RemoveUnit();
    int32_t Count() const;
    bool IsResearchersCard() const;
    void UpdateSalary(int32_t count);
    void UpdateFireButton(int32_t count);
    void UpdatePanel(int32_t count);
    void UpdateHirePrice();

    UnitsController* units = nullptr;
    const UnitInfo* info = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    IParam* unitCapacity = nullptr;
    // The price the template gives the hire button, shown again once a quota is gone from a kind without
    // a hire price of its own.
    std::unique_ptr<IMoney> templatePrice;
    ReactiveValue<double> salaryTotal;
    // Whether the hire button shows the free price of a quota: a hire then takes that quota.
    bool showsQuota = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
