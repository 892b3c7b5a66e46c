#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/modals/ModalInfo.h"

namespace bw {

// Which screens automatic offers may pop up on, and which screens are offer screens (whose closing
// starts the global delay between offers).
class OffersModalInfo final : public engine::Asset {
public:
    std::vector<ModalInfo> screens;
    std::vector<ModalInfo> offers;

    // The names of the templates' root objects, in list order; false when the list names none.
    bool TryGetScreenNames(std::vector<std::string>& names) const { return Names(screens, names); }
    bool TryGetOfferNames(std::vector<std::string>& names) const { return Names(offers, names); }

    void Fields(engine::FieldVisitor& v) override {
        v("screens", screens);
        v("offers", offers);
    }

private:
    static bool Names(const std::vector<ModalInfo>& list, std::vector<std::string>& names) {
        names.clear();
        for (const ModalInfo& info : list) {
            if (info.Template()) names.push_back(info.Name());
        }
        return !names.empty();
    }
};

}  // namespace bw
