#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiText;
}  // namespace engine

class IParam;
class NecessitiesController;
class UiButtonPlus;
class UiLocalizeText;
class UiSlider;
class UnitsController;
class UnitsGroup;

// The needs screen of the location: a danger bar that fills as the worst group's need falls toward the
// critical value, one panel per group that has registered patients, the patients over the beds and the
// discharged count.
class UnitsNecessitiesModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiSlider> totalNecessity;
    engine::Handle<engine::UiElement> panelsPlace;
    engine::TemplateRef panelTemplate;
    const UnitsGroup* capacityGroup = nullptr;
    engine::Handle<UiLocalizeText> capacityLabel;
    // The localization key of the capacity text: {0} the patients, {1} the beds.
    std::string capacityFormat;
    engine::Handle<engine::UiText> exitsLabel;

    UnitsNecessitiesModal();
    ~UnitsNecessitiesModal() override;

    void UpdateGeneralNecessity();
    void UpdateCapacity();
    void UpdateExits(double value);
    size_t PanelsCount() const { return panels.size(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    UnitsController* units = nullptr;
    NecessitiesController* necessities = nullptr;
    IParam* exits = nullptr;
    // The scopes that give the panels their group, kept while the screen lives.
    std::vector<std::unique_ptr<engine::Container>> panels;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription closing;
};

}  // namespace bw
