/*
 * Loads the params of the object's record in Start, then counts its strength down as Interact is
 * called and publishes the part left through a reactive value and events. The strength pointer is
 * set only when loading succeeds, and Interact does nothing without it.
 */
#include "minigame/objects/InteractableView.h"

#include "data/minigame/InteractablesInfo.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/reflect/VectorField.h"

namespace bw::minigame {

InteractableView::InteractableView() : RecordParams("InteractableView") {}
InteractableView::~InteractableView() = default;

void InteractableView::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("isRequiredOverlay", isRequiredOverlay);
    v("overlayAnchorOffset", overlayAnchorOffset);
    v("strengthId", strengthId);
}

void InteractableView::Inject(engine::Container& container) {
    info = container.TryResolve<InteractableInfo>();
    SetTable(container.TryResolve<ParamsInfo>());
}

void InteractableView::Start() {
    if (!info || !Table()) return;
    for (const ParamInfo& record : info->Parameters()) {
        const bw::ParamInfo* configuration = nullptr;
        if (!Table()->TryGet(record.paramId, configuration)) {
            engine::Log::Error(
                "Param " + (record.paramId ? record.paramId->Name() : std::string()) + " not found",
                Object().Name());
            // One unknown param leaves the strength pointer null, even if the strength param
            // itself was loaded earlier in the loop.
            return;
        }
        SetRecordParam(record.paramId, configuration, record.value);
    }
    IParam* found = nullptr;
    if (!TryGetParam(strengthId, found)) {
        engine::Log::Error("Param " + (strengthId ? strengthId->Name() : std::string()) + " not found",
                           Object().Name());
        return;
    }
    strength = found;
    progress.SetValue(1);
    repair = strength->Value();
}

void InteractableView::Interact(double points) {
    if (!strength) return;
    repair -= points;
    // With a strength of 10, a use of 4 leaves 0.6 and a further 6 leaves 0. A strength of 0 is
    // used up by the first call.
    progress.SetValue(strength->Value() != 0 ? repair / strength->Value() : 0);
    OnInteractEvent.Raise();
    if (progress.Value() > 0) return;
    // Raised before isComplete changes, so on the first completion its handlers still read false
    // there.
    OnCompleteEvent.Raise();
    isComplete.SetValue(true);
}

}  // namespace bw::minigame
