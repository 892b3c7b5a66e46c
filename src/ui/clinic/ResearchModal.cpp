/*
 * Builds one card per research group that has records, each injected from its own child container,
 * then keeps the cards, shade, warning, badge and header total in step with the location's units
 * and researches. Inject gathers the services, Start creates the cards before it hooks any
 * listener, and OnDestroy takes down what Start set up. Card state is decided in two passes:
 * CheckStaff asks whether the required staff is present, and only then does UpdateRunning narrow
 * the choice by running research. Opening a group's own screen hides the groups panel, and closing
 * that screen brings it back and refreshes the cards.
 */
#include "ui/clinic/ResearchModal.h"

#include "data/params/ParamsInfo.h"
#include "data/research/ResearchCommonInfo.h"
#include "data/research/ResearchGroups.h"
#include "data/research/ResearchesInfo.h"
#include "data/units/UnitId.h"
#include "data/units/UnitIds.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationController.h"
#include "logic/research/ResearchesController.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/clinic/ResearchGroupCard.h"
#include "ui/clinic/StaffLimitWarning.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"

namespace bw {

ResearchModal::ResearchModal() = default;
ResearchModal::~ResearchModal() = default;

void ResearchModal::Fields(engine::FieldVisitor& v) {
    v("totalResearchTime", totalResearchTime);
    v("groupCardTemplate", groupCardTemplate);
    v("groupCardParent", groupCardParent);
    v("researchTimeParamId", researchTimeParamId);
    v("groupsPanel", groupsPanel);
    v("shade", shade);
    v("researchBadge", researchBadge);
    v("staffId", staffId);
    v("staffLimitWarning", staffLimitWarning);
    v("closeButton", closeButton);
}

void ResearchModal::Inject(engine::Container& scope) {
    container = &scope;
    // The services below are held as raw pointers; this reference tells later callbacks and
    // OnDestroy whether the scope they came from still lives.
    scopeLife = scope.Life();
    researchesInfo = scope.TryResolve<ResearchesInfo>();
    paramsInfo = scope.TryResolve<ParamsInfo>();
    location = scope.TryResolve<LocationController>();
    modals = scope.TryResolve<IModalsController>();
    units = scope.TryResolve<UnitsController>();
    researches = scope.TryResolve<ResearchesController>();
}

void ResearchModal::Start() {
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get()) {
        subscriptions.push_back(close->Get()->OnClick.Connect([this] {
            if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        }));
    }
    // The close button is wired above this return, so the screen can be closed even when it has
    // nothing to show. Past this point researchesInfo, researches and location are set, which is
    // why the later methods use them unchecked.
    if (!researchesInfo || !researches || !location) return;
    CreateCards();
    if (modals) {
        // Tells OnDestroy that show listeners exist and have to be withdrawn.
        listensShows = true;
        // Both registrations use the same listener key, so OnDestroy can withdraw each one by
        // naming the screen type and rebuilding that key.
        modals->ListenShow<TalentsResearchModal>(ShowReaction<TalentsResearchModal>(
            ListenerKey::Of<&ResearchModal::GroupScreenShown>(this), Life(),
            [this](IModal& modal, TalentsResearchModal&) { GroupScreenShown(modal); }));
        modals->ListenShow<ResearchAreasModal>(ShowReaction<ResearchAreasModal>(
            ListenerKey::Of<&ResearchModal::GroupScreenShown>(this), Life(),
            [this](IModal& modal, ResearchAreasModal&) { GroupScreenShown(modal); }));
    }
    if (units) {
        // A location without units keeps the authored state until its first unit comes.
        if (!units->All().empty()) CheckStaff();
        for (Event<UnitController*>* event : {&units->OnUnitAdded, &units->OnUnitRemoved}) {
            subscriptions.push_back(event->Subscribe(
                Listener<UnitController*>(ListenerKey::Of<&ResearchModal::CheckStaff>(this), Life(),
                                          [this](UnitController*) { CheckStaff(); })));
        }
    }
    // A finished research refreshes only the header through this listener; the direct call below
    // gives the header its first value.
    subscriptions.push_back(researches->OnResearchFinished().Subscribe(
        Listener<const IResearchInfo&>(ListenerKey::Of<&ResearchModal::UpdateTotals>(this), Life(),
                                       [this](const IResearchInfo&) { UpdateTotals(); })));
    UpdateTotals();
}

void ResearchModal::OnDestroy() {
    // The show listeners sit in the modals controller, not in `subscriptions`, so they are
    // withdrawn by hand, and only while the scope that supplied the controller is alive.
    if (listensShows && modals && scopeLife.IsAlive()) {
        modals->ForgetShow<TalentsResearchModal>(ListenerKey::Of<&ResearchModal::GroupScreenShown>(this));
        modals->ForgetShow<ResearchAreasModal>(ListenerKey::Of<&ResearchModal::GroupScreenShown>(this));
    }
    listensShows = false;
    subscriptions.clear();
    groupCards.clear();
    cardScopes.clear();
}

void ResearchModal::CreateCards() {
    engine::UiElement* parent = groupCardParent.Get();
    if (!parent || !groupCardTemplate || !container) return;
    for (const ResearchGroupInfo& groupInfo : researchesInfo->GroupsInfo()) {
        ResearchesInfo::Records records;
        researchesInfo->TryGetGroup(groupInfo.Group(), records);
        // The result of TryGetGroup is not looked at: an empty list alone decides that a group
        // gets no card.
        if (records.empty()) continue;
        // The callback borrows `records` by reference and moves its contents into the shared
        // instance, so nothing after this call may read `records`. The card finds its own group
        // and list in this scope, not those of its neighbours.
        auto scope = container->CreateChild(
            groupInfo.Group()->Name(), [&groupInfo, &records](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(std::make_shared<ResearchGroupInfo>(groupInfo));
                builder.RegisterInstance(std::make_shared<ResearchesInfo::Records>(std::move(records)));
            });
        engine::SceneObject* copy = groupCardTemplate->Instantiate(GetWorld(), &parent->Object());
        // Every group uses the same template, so a failed copy ends the whole loop; cards made
        // before it stay.
        if (!copy) return;
        auto* card = copy->GetComponent<ResearchGroupCard>();
        if (!card) {
            engine::Log::Error("The research group card's template carries no ResearchGroupCard",
                               Object().Name());
            GetWorld().Destroy(*copy);
            return;
        }
        // An exception during injection is logged and the card is still registered, so one bad
        // card does not keep the remaining groups off the screen.
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        groupCards[groupInfo.Group()] = card;
        // The scope is kept until OnDestroy, because the card was injected from it.
        cardScopes.push_back(std::move(scope));
    }
}

void ResearchModal::GroupScreenShown(IModal& modal) {
    if (engine::SceneObject* panel = groupsPanel.Get()) panel->SetActive(false);
    // Listens on the particular modal that was just shown, so the hidden listener is set anew with
    // each showing.
    modal.ListenHidden(Listener<>(ListenerKey::Of<&ResearchModal::GroupScreenHidden>(this), Life(),
                                  [this] { GroupScreenHidden(); }));
}

void ResearchModal::GroupScreenHidden() {
    // A group screen hidden by the end of the location finds the controllers gone.
    if (!scopeLife.IsAlive()) return;
    if (engine::SceneObject* panel = groupsPanel.Get()) panel->SetActive(true);
    // Staff is checked again before the refresh because UpdateRunning does not look at it: with no
    // research running it would enable every card, even with the staff gone.
    if (units && staffId && !units->Get(staffId).empty()) UpdateRunning();
}

// A missing `staffId` counts as no staff, which disables the cards and shows the warning and
// shade.
void ResearchModal::CheckStaff() {
    const bool present = units && staffId && !units->Get(staffId).empty();
    for (auto& [group, card] : groupCards) card->SetInteractable(present);
    if (StaffLimitWarning* warning = staffLimitWarning.Get()) warning->Object().SetActive(!present);
    if (engine::SceneObject* cover = shade.Get()) cover->SetActive(!present);
    // Has to come after the loop above, which sets all cards alike; UpdateRunning then overrides
    // them one by one.
    if (present) UpdateRunning();
}

// Expects staff to be present. With three groups and a research running in one, that card stays
// interactable and the other two are disabled; with none running, all three are enabled.
void ResearchModal::UpdateRunning() {
    const bool running = !researches->ActiveResearches().empty();
    if (engine::SceneObject* badge = researchBadge.Get()) badge->SetActive(running);
    for (auto& [group, card] : groupCards)
        card->SetInteractable(!running || researches->IsResearching(group));
}

void ResearchModal::UpdateTotals() {
    if (StaffLimitWarning* warning = staffLimitWarning.Get(); warning && staffId)
        warning->SetLable(staffId->ToLocalizationId());
    std::string label;
    // When no label can be made, the header keeps the text it had.
    if (ResearchFormat::ParamLabel(*location, paramsInfo, researchTimeParamId, label))
        ClinicTexts::Write(totalResearchTime.Get(), label);
}

}  // namespace bw
