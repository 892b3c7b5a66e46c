/*
 * Fills the areas screen as it starts: it looks up the area records of the current location, then
 * instantiates a card and builds a child container for each in turn. The child container is what
 * gives a card its own record, since the template is shared. Cards are indexed by module for
 * outside callers, while their containers are kept in a parallel list until OnDestroy. Inject has
 * to run before Start, which reads the pointers it resolves.
 */
#include "ui/clinic/ResearchAreasModal.h"

#include "data/params/ParamsInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationController.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchAreaCard.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"

namespace bw {

ResearchAreasModal::ResearchAreasModal() = default;
ResearchAreasModal::~ResearchAreasModal() = default;

void ResearchAreasModal::Fields(engine::FieldVisitor& v) {
    v("bonusTimeLabel", bonusTimeLabel);
    v("cardsPlace", cardsPlace);
    v("cardTemplate", cardTemplate);
    v("closeButton", closeButton);
}

void ResearchAreasModal::Inject(engine::Container& scope) {
    // Kept because Start creates the child containers from it later, after injection is over.
    container = &scope;
    researchesInfo = scope.TryResolve<ResearchesInfo>();
    paramsInfo = scope.TryResolve<ParamsInfo>();
    researches = scope.TryResolve<ResearchesController>();
    location = scope.TryResolve<LocationController>();
}

void ResearchAreasModal::Start() {
    // The close button is wired before the data checks below, so the screen can still be closed
    // when a service or the records are absent.
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get()) {
        closed = close->Get()->OnClick.Connect([this] {
            if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        });
    }
    if (!researchesInfo || !location || !container) return;
    std::vector<std::shared_ptr<ModuleResearchInfo>> records;
    if (!researchesInfo->TryGet(location->Id(), records) || records.empty()) return;
    engine::UiElement* place = cardsPlace.Get();
    if (!place || !cardTemplate) return;
    for (const std::shared_ptr<ModuleResearchInfo>& record : records) {
        // Capturing the record by reference assumes the builder callback runs inside CreateChild,
        // while the loop variable is still there.
        auto scope = container->CreateChild(
            record->Id()->Name(),
            [&record](engine::ContainerBuilder& builder) { builder.RegisterInstance(*record); });
        engine::SceneObject* copy = cardTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        auto* card = copy->GetComponent<ResearchAreaCard>();
        if (!card) {
            engine::Log::Error("The area card's template carries no ResearchAreaCard", Object().Name());
            // A copy without the card component would stay on the screen uninjected, so it is
            // destroyed before leaving.
            GetWorld().Destroy(*copy);
            return;
        }
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            // A failed injection is logged and the loop goes on, so the card still gets its entry
            // and its scope, and the other records get their cards.
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        // The record names its module itself: research ids here are not module names.
        cards[record->Module()] = card;
        cardScopes.push_back(std::move(scope));
    }
    std::string label;
    if (ResearchFormat::ParamLabel(*location, paramsInfo, researchesInfo->BonusTimeParamId(), label))
        ClinicTexts::Write(bonusTimeLabel.Get(), label);
}

void ResearchAreasModal::OnDestroy() {
    // Dropped first because its callback captures this object.
    closed = {};
    cards.clear();
    cardScopes.clear();
}

}  // namespace bw
