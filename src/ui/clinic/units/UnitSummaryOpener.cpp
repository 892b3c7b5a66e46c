#include "ui/clinic/units/UnitSummaryOpener.h"

#include "engine/di/Container.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"

namespace bw {

void UnitSummaryOpener::Inject(engine::Container& container) {
    // The UI scope injects its listed objects with its own container, and the scope's instantiation injects
    // them again with the location's, which has no screens: only a container with both is taken, so a later
    // one never leaves the listener without its screens.
    auto* screens = container.TryResolve<IModalsController>();
    auto* units = container.TryResolve<UnitsView>();
    if (!screens || !units) return;
    modals = screens;
    interested = units->OnUserInterested.Subscribe(Listener<UnitView&>(
        ListenerKey::Of<&UnitSummaryOpener::Open>(this), Life(), [this](UnitView& view) { Open(view); }));
}

void UnitSummaryOpener::OnDestroy() {
    interested = {};
}

void UnitSummaryOpener::Open(UnitView& view) {
    modals->Show<UnitSummaryModal>({ModalArgument::Of<UnitView>(view)});
}

}  // namespace bw
