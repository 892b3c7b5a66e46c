#pragma once

#include <string>

#include "data/GameMessage.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"

namespace bw {

// The notice that treatment cannot go on because a module, a unit or a submodule is missing. The sender
// gives it the icon of the module concerned (With) and sends it at once; the title and the text share one
// colour, and there is no text under the title.
class RecoveryMessage final : public engine::Asset, public GameMessage {
public:
    RecoveryMessage& With(std::string moduleIcon) {
        icon = std::move(moduleIcon);
        return *this;
    }

    const std::string& Icon() const override { return icon; }
    engine::Color BackgroundColor() const override { return backgroundColor; }
    engine::Color BackgroundIconColor() const override { return backgroundIconColor; }
    const std::string& SourceIcon() const override { return sourceIcon; }
    engine::Color SourceBorderColor() const override { return sourceBorderColor; }
    engine::Color SourceBackgroundColor() const override { return sourceBackgroundColor; }
    engine::Color TitleColor() const override { return textColor; }
    engine::Color MessageColor() const override { return textColor; }
    const std::string& Sound() const override { return sound; }
    std::string TitleText() const override;
    std::string MessageText() const override { return {}; }
    const std::string& LocalizationId() const { return localizationId; }

    void Fields(engine::FieldVisitor& v) override {
        v("icon", icon);
        v("backgroundColor", backgroundColor);
        v("backgroundIconColor", backgroundIconColor);
        v("sourceIcon", sourceIcon);
        v("sourceBorderColor", sourceBorderColor);
        v("sourceBackgroundColor", sourceBackgroundColor);
        v("textColor", textColor);
        v("sound", sound);
        v("localizationId", localizationId);
    }

private:
    std::string icon;
    engine::Color backgroundColor = engine::Color::Clear();
    engine::Color backgroundIconColor = engine::Color::Clear();
    std::string sourceIcon;
    engine::Color sourceBorderColor = engine::Color::Clear();
    engine::Color sourceBackgroundColor = engine::Color::Clear();
    engine::Color textColor = engine::Color::White();
    std::string sound;
    std::string localizationId;
};

}  // namespace bw
