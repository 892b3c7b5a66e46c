#pragma once

#include <string>

#include "data/messages/MessageLook.h"
#include "engine/assets/Asset.h"

namespace bw {

// The notice that treatment cannot go on because a module, a unit or a submodule is missing. The sender
// gives it the icon of the module concerned (With) and sends it at once; the title and the text share one
// colour, and there is no text under the title.
class RecoveryMessage final : public engine::Asset, public MessageLook {
public:
    RecoveryMessage& With(std::string moduleIcon) {
        icon = std::move(moduleIcon);
        return *this;
    }

    engine::Color TitleColor() const override { return textColor; }
    engine::Color MessageColor() const override { return textColor; }
    std::string TitleText() const override;
    std::string MessageText() const override { return {}; }
    const std::string& LocalizationId() const { return localizationId; }

    void Fields(engine::FieldVisitor& v) override {
        VisitLook(v);
        v("textColor", textColor);
        v("sound", sound);
        v("localizationId", localizationId);
    }

private:
    engine::Color textColor = engine::Color::White();
    std::string localizationId;
};

}  // namespace bw
