#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IModal;
class IModalsController;
class ModuleView;
class UiButtonPlus;
class UnitsController;
class UnitsGroup;

// The research bureau's panel on its room screen: its research button opens the research screen for the
// bureau (the panel steps aside until that screen is hidden) and works only while the bureau has staff of
// its group.
class EngineeringBureau final : public engine::Component, public engine::IInjectable {
public:
    // The staff whose count allows research.
    const UnitsGroup* group = nullptr;
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<UiButtonPlus> researchButton;
    engine::Handle<UiButtonPlus> closeButton;

    UiButtonPlus* ResearchButton() const { return researchButton.Get(); }
    UiButtonPlus* CloseButton() const { return closeButton.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateInteractable(double count);
    void Open();
    void ResearchHidden();

    IModalsController* modalController = nullptr;
    UnitsController* units = nullptr;
    ModuleView* moduleView = nullptr;
    engine::Handle<engine::Component> modal;
    engine::Subscription click;
    engine::Subscription engineersCount;
};

}  // namespace bw
