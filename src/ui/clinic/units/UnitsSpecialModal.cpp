/*
 * Hides the modal when its close button is clicked; the click subscription is taken in Start and
 * dropped in OnDestroy.
 */
#include "ui/clinic/units/UnitsSpecialModal.h"

#include "engine/objects/HandleField.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

void UnitsSpecialModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
}

void UnitsSpecialModal::Start() {
    closeClick = HideOnClick(*this, closeButton);
}

void UnitsSpecialModal::OnDestroy() {
    closeClick = {};
}

}  // namespace bw
