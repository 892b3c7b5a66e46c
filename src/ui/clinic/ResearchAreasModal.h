/*
 * Declares the areas screen, which resolves its services in Inject and builds its cards in Start.
 * It exposes the finished cards by module and holds the containers they were injected from,
 * releasing both in OnDestroy.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/modules/ModuleDescriptor.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiText;
}  // namespace engine

class LocationController;
class ParamsInfo;
class ResearchAreaCard;
class ResearchesController;
class ResearchesInfo;
class UiButtonPlus;

// The areas screen: one card per area research of the current location, in the table's order, and the
// location's research bonus time (set once as the screen opens).
class ResearchAreasModal final : public engine::Component, public engine::IInjectable {
public:
    ResearchAreasModal();
    ~ResearchAreasModal() override;

    engine::Handle<engine::UiText> bonusTimeLabel;
    engine::Handle<engine::UiElement> cardsPlace;
    engine::TemplateRef cardTemplate;
    engine::Handle<UiButtonPlus> closeButton;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    // Empty until Start has run and again after OnDestroy. The pointers do not own the cards, and
    // if two records name the same module, the later card replaces the earlier one in the map.
    const std::unordered_map<ModuleDescriptor, ResearchAreaCard*>& Cards() const { return cards; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    ResearchesController* researches = nullptr;
    LocationController* location = nullptr;
    std::unordered_map<ModuleDescriptor, ResearchAreaCard*> cards;
    // Owned here so that what the cards were injected from lasts as long as the screen.
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    engine::Subscription closed;
};

}  // namespace bw
