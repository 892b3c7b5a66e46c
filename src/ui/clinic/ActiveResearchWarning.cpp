/*
 * Shows its own object only while at least one research is active. Inject takes both services as
 * optional; Start sets the label's text, subscribes to the start and finish of researches and
 * applies the current state once.
 */
#include "ui/clinic/ActiveResearchWarning.h"

#include "data/research/ResearchesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "logic/research/ResearchesController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void ActiveResearchWarning::Fields(engine::FieldVisitor& v) {
    v("label", label);
}

void ActiveResearchWarning::Inject(engine::Container& container) {
    researches = container.TryResolve<ResearchesController>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
}

void ActiveResearchWarning::Start() {
    if (UiLocalizeText* widget = label.Get(); widget && widget->Get() && researchesInfo)
        widget->Get()->SetID(researchesInfo->ActiveLocalizationId());
    // Without the controller the object keeps the visibility it had, and UpdateVisibility, which
    // needs the controller, is never called.
    if (!researches) return;
    for (Event<const IResearchInfo&>* event :
         {&researches->OnResearchStarted(), &researches->OnResearchFinished()}) {
        subscriptions.push_back(event->Subscribe(
            Listener<const IResearchInfo&>(ListenerKey::Of<&ActiveResearchWarning::UpdateVisibility>(this),
                                           Life(), [this](const IResearchInfo&) { UpdateVisibility(); })));
    }
    UpdateVisibility();
}

void ActiveResearchWarning::UpdateVisibility() {
    // This may switch off the component's own object. The subscriptions are not dropped on
    // disabling, so the next started research can show it again.
    Object().SetActive(!researches->ActiveResearches().empty());
}

}  // namespace bw
