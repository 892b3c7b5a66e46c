/*
 * Builds the talents tree when the modal starts and keeps its selection and header up to date.
 * Inject must come first, because Start builds from the services it resolves. For a position with
 * a place and a matching record, Start makes a child scope holding the record and the shared
 * widgets, copies the node template below the place and injects the copy from that scope. A press
 * on one node comes back through Pressed to all nodes, and a finished research refreshes the
 * header.
 */
#include "ui/clinic/TalentsResearchModal.h"

#include "core/trade/TradeButton.h"
#include "data/params/ParamsInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationController.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

TalentsResearchModal::TalentsResearchModal() = default;
TalentsResearchModal::~TalentsResearchModal() = default;

void TalentsResearchModal::Fields(engine::FieldVisitor& v) {
    v("totalResearchTime", totalResearchTime);
    v("researchParamId", researchParamId);
    v("talentNode", talentNode);
    v("description", description);
    v("talentTime", talentTime);
    v("tradeButtons", tradeButtons);
    v("closeButton", closeButton);
    v("maxLabel", maxLabel);
    v("positions", positions);
    v("defaultPressed", defaultPressed);
    v("previousLabel", previousLabel);
    v("topPanel", topPanel);
}

void TalentsResearchModal::Inject(engine::Container& scope) {
    container = &scope;
    location = scope.TryResolve<LocationController>();
    researches = scope.TryResolve<ResearchesController>();
    paramsInfo = scope.TryResolve<ParamsInfo>();
    researchInfos = scope.TryResolve<Records>();
}

void TalentsResearchModal::Start() {
    // Connected before the check below, so the modal can be closed even when the tree cannot be
    // built.
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get()) {
        subscriptions.push_back(close->Get()->OnClick.Connect([this] {
            if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        }));
    }
    // UpdateHeader dereferences location unchecked and relies on this test having passed.
    if (!researches || !location || !container || !talentNode) return;
    // Filled before the loop, because every node's scope registers it.
    shared.defaultPressed = defaultPressed;
    shared.description = description.Get();
    shared.talentTime = talentTime.Get();
    // Entry 0 is the buy button and entry 1 the force button; further entries are ignored, and an
    // empty handle gives null for both the button and its object.
    for (size_t i = 0; i < tradeButtons.size() && i < 2; ++i) {
        UiTradeButton* widget = tradeButtons[i].Get();
        (i == 0 ? shared.buyButton : shared.forceButton) = widget ? widget->Get() : nullptr;
        (i == 0 ? shared.buyObject : shared.forceObject) = widget ? &widget->Object() : nullptr;
    }
    shared.maxLabel = maxLabel.Get();
    shared.previousLabel = previousLabel.Get();
    for (const TalentPosition& position : positions) {
        engine::SceneObject* place = position.position.Get();
        if (!place || !researchInfos) continue;
        std::shared_ptr<TalentResearchInfo> talent;
        for (const auto& record : *researchInfos) {
            // Records of other kinds cast to null and are passed over. Ids are compared as
            // pointers, so both sides must refer to the same ResearchId object.
            auto candidate = std::dynamic_pointer_cast<TalentResearchInfo>(record);
            if (candidate && candidate->Id() == position.researchId) {
                talent = candidate;
                break;
            }
        }
        if (!talent) continue;
        auto scope =
            container->CreateChild(talent->Id()->Name(), [this, &talent](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(*talent);
                builder.RegisterInstance(shared);
            });
        engine::SceneObject* copy = talentNode->Instantiate(GetWorld(), place);
        auto* node = copy ? copy->GetComponent<TalentNodeUI>() : nullptr;
        // The positions share one template, so the first copy without the component ends the
        // building instead of logging the same error for each.
        if (!node) {
            engine::Log::Error("The talent node's template carries no TalentNodeUI", Object().Name());
            if (copy) GetWorld().Destroy(*copy);
            return;
        }
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            // A failed injection is only logged: the node stays in the tree and the remaining
            // positions are still built.
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        subscriptions.push_back(node->OnPressed().Subscribe(
            Listener<const ResearchId*>(ListenerKey::Of<&TalentsResearchModal::Pressed>(this), Life(),
                                        [this](const ResearchId* id) { Pressed(id); })));
        talentNodes.push_back(node);
        // Kept until OnDestroy, since the node was injected from it.
        nodeScopes.push_back(std::move(scope));
    }
    if (engine::UiElement* panel = topPanel.Get()) {
        if (auto* ui = GetWorld().Services().Find<engine::UiRoot>()) ui->LayOutNow(panel->Node());
    }
    subscriptions.push_back(researches->OnResearchFinished().Subscribe(
        Listener<const IResearchInfo&>(ListenerKey::Of<&TalentsResearchModal::UpdateHeader>(this), Life(),
                                       [this](const IResearchInfo&) { UpdateHeader(); })));
    UpdateHeader();
}

void TalentsResearchModal::OnDestroy() {
    // Subscriptions go first, so no press or finished research can reach the lists while they are
    // emptied.
    subscriptions.clear();
    talentNodes.clear();
    nodeScopes.clear();
}

void TalentsResearchModal::Pressed(const ResearchId* id) {
    // Every node is told, not just the pressed one, so that the earlier selection can give way.
    for (TalentNodeUI* node : talentNodes) node->UpdatePressed(id);
}

void TalentsResearchModal::UpdateHeader() {
    std::string label;
    // When no label can be made, the text stays as it was.
    if (ResearchFormat::ParamLabel(*location, paramsInfo, researchParamId, label))
        ClinicTexts::Write(totalResearchTime.Get(), label);
}

}  // namespace bw
