#pragma once

#include <string>

#include "data/messages/GameMessage.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"

namespace bw {

// What every authored game message shows alike: its icon and background, the source block and the sound.
// A kind adds the colours of its title and text and where its words come from. Colours start clear.
class MessageLook : public GameMessage {
public:
    const std::string& Icon() const override { return icon; }
    engine::Color BackgroundColor() const override { return backgroundColor; }
    engine::Color BackgroundIconColor() const override { return backgroundIconColor; }
    const std::string& SourceIcon() const override { return sourceIcon; }
    engine::Color SourceBorderColor() const override { return sourceBorderColor; }
    engine::Color SourceBackgroundColor() const override { return sourceBackgroundColor; }
    const std::string& Sound() const override { return sound; }

protected:
    // The icon, background and source members under their authored names; the sound is the kind's to visit.
    void VisitLook(engine::FieldVisitor& v) {
        v("icon", icon);
        v("backgroundColor", backgroundColor);
        v("backgroundIconColor", backgroundIconColor);
        v("sourceIcon", sourceIcon);
        v("sourceBorderColor", sourceBorderColor);
        v("sourceBackgroundColor", sourceBackgroundColor);
    }

    std::string icon;
    engine::Color backgroundColor = engine::Color::Clear();
    engine::Color backgroundIconColor = engine::Color::Clear();
    std::string sourceIcon;
    engine::Color sourceBorderColor = engine::Color::Clear();
    engine::Color sourceBackgroundColor = engine::Color::Clear();
    std::string sound;
};

}  // namespace bw
