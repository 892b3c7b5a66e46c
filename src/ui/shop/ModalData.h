#pragma once

#include <string>
#include <utility>

#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalsInfo.h"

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

// The screen template an offer names: the catalogue's template of that name, also one that carries no
// component of its own (an offer screen of the common kind).
inline const ModalInfo* FindOfferScreen(const ModalsInfo* catalogue, const std::string& name) {
    if (!catalogue) return nullptr;
    const ModalInfo* found = nullptr;
    if (catalogue->TryGet(std::string_view(name), found)) return found;
    for (const ModalInfo& entry : catalogue->modals) {
        if (entry.Template() && entry.Name() == name) return &entry;
    }
    return nullptr;
}

}  // namespace bw
