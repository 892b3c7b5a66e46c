#include "ui/clinic/units/UnitSummaryOpener.h"

#include "engine/di/Container.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"

namespace bw {

void UnitSummaryOpener::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    auto* units = container.TryResolve<UnitsView>();
    if (!modals || !units) return;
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
