#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/Gradient.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class IParam;
class IParamsContainer;
class ParamsInfo;
class UiLocalizeText;
class UnitsGroup;
class UnitsInfo;
class UnitsNecessity;

// One group's panel of the needs screen: its name and icon, a mark coloured by the group's need, a bar
// per need, the patients counted and the discharged count.
class UnitsNecessitiesPanel final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiElement> totalIndicator;
    engine::Gradient totalColors;
    engine::Handle<engine::UiElement> necessitiesPlace;
    engine::TemplateRef necessityTemplate;
    engine::Handle<UiLocalizeText> capacityLabel;
    // The localization key of the count text: {0} the patients the group's needs follow.
    std::string capacityFormat;
    engine::Handle<engine::UiText> completeLabel;

    UnitsNecessitiesPanel();
    ~UnitsNecessitiesPanel() override;

    void UpdateTotal(double value);
    void UpdateExits(double count);
    size_t BarsCount() const { return bars.size(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    const UnitsInfo* unitsInfo = nullptr;
    const UnitsGroup* unitsGroup = nullptr;
    UnitsNecessity* necessity = nullptr;
    IParamsContainer* paramsContainer = nullptr;
    IParam* exitsCount = nullptr;
    std::vector<std::unique_ptr<engine::Container>> bars;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
