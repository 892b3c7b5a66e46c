/*
 * Keeps a message's look in private fields, which the GameMessage getters hand out and Fields
 * offers to a visitor by name. There are no setters, so after construction the values change
 * through Fields. The constructors are protected: only a derived kind can be created, and it may
 * choose its own two background colours.
 */
#pragma once

#include <string>

#include "data/GameMessage.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"

namespace bw {

// A game message authored as a record: its icons, colours and sound, and the localization key of its text
// (messageId). The title and the text start white, the other colours clear.
class StyledMessage : public GameMessage {
public:
    // The string getters return references into this object, so a caller must not keep them longer
    // than the message lives.
    const std::string& Icon() const override { return icon; }
    engine::Color BackgroundColor() const override { return backgroundColor; }
    engine::Color BackgroundIconColor() const override { return backgroundIconColor; }
    const std::string& SourceIcon() const override { return sourceIcon; }
    engine::Color SourceBorderColor() const override { return sourceBorderColor; }
    engine::Color SourceBackgroundColor() const override { return sourceBackgroundColor; }
    engine::Color TitleColor() const override { return titleColor; }
    engine::Color MessageColor() const override { return messageColor; }
    const std::string& Sound() const override { return sound; }
    // Gives the key, not the shown text; this class itself overrides neither TitleText nor
    // MessageText.
    const std::string& MessageId() const { return messageId; }

    // The quoted names are the keys of the authored record, so a renamed key no longer matches
    // records written under the old one.
    void Fields(engine::FieldVisitor& v) {
        v("icon", icon);
        v("backgroundColor", backgroundColor);
        v("backgroundIconColor", backgroundIconColor);
        v("sourceIcon", sourceIcon);
        v("sourceBorderColor", sourceBorderColor);
        v("sourceBackgroundColor", sourceBackgroundColor);
        v("titleColor", titleColor);
        v("messageColor", messageColor);
        v("sound", sound);
        v("messageId", messageId);
    }

protected:
    StyledMessage() = default;
    // A kind whose background colours start otherwise.
    StyledMessage(engine::Color background, engine::Color backgroundIcon)
        : backgroundColor(background), backgroundIconColor(backgroundIcon) {}

private:
    std::string icon;
    // This default and the next give way to the arguments of the two-colour constructor.
    engine::Color backgroundColor = engine::Color::Clear();
    engine::Color backgroundIconColor = engine::Color::Clear();
    std::string sourceIcon;
    engine::Color sourceBorderColor = engine::Color::Clear();
    engine::Color sourceBackgroundColor = engine::Color::Clear();
    engine::Color titleColor = engine::Color::White();
    engine::Color messageColor = engine::Color::White();
    std::string sound;
    std::string messageId;
};

}  // namespace bw
