#pragma once

#include <memory>

#include "scene/units/UnitClickable.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/clinic/units/UnitsSpecialModal.h"

namespace bw::test {

// The first clinic's scene with its patients and the shipped HUD: a patient's body is tapped as the player
// taps it, and the summary and the collection are the shipped screens.
class UnitScreensFixture : public PatientsFixture {
protected:
    explicit UnitScreensFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : PatientsFixture(std::move(window)) {}

    // A tap on the body, as the world's taps deliver it, and a frame.
    void TapBody(UnitView& body) {
        auto* clickable = body.Object().GetComponentInChildren<UnitClickable>();
        ASSERT_NE(clickable, nullptr);
        clickable->OnTap();
        frames.Frame();
    }
    UnitSummaryModal* Summary() {
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (modal->IsHiding()) continue;
            if (auto* summary = modal->Object().GetComponent<UnitSummaryModal>()) return summary;
        }
        return nullptr;
    }
};

}  // namespace bw::test
