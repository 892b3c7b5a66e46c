#pragma once

#include <utility>

#include "ui/modals/IModalsController.h"

namespace bw {

// The screen an offer opens and the arguments it is opened with; no description when the offer names no
// template.
class ModalData {
public:
    ModalData(const IModalInfo* info, IModalsController::Arguments arg) : info(info), arg(std::move(arg)) {}

    const IModalInfo* Info() const { return info; }
    const IModalsController::Arguments& Arg() const { return arg; }

private:
    const IModalInfo* info;
    IModalsController::Arguments arg;
};

}  // namespace bw
