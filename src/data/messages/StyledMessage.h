#pragma once

#include <string>

#include "data/messages/MessageLook.h"

namespace bw {

// A game message authored as a record: its icons, colours and sound, and the localization key of its text
// (messageId). The title and the text start white, the other colours clear.
class StyledMessage : public MessageLook {
public:
    engine::Color TitleColor() const override { return titleColor; }
    engine::Color MessageColor() const override { return messageColor; }
    const std::string& MessageId() const { return messageId; }

    void Fields(engine::FieldVisitor& v) {
        VisitLook(v);
        v("titleColor", titleColor);
        v("messageColor", messageColor);
        v("sound", sound);
        v("messageId", messageId);
    }

protected:
    StyledMessage() = default;
    // A kind whose background colours start otherwise.
    StyledMessage(engine::Color background, engine::Color backgroundIcon) {
        backgroundColor = background;
        backgroundIconColor = backgroundIcon;
    }

private:
    engine::Color titleColor = engine::Color::White();
    engine::Color messageColor = engine::Color::White();
    std::string messageId;
};

}  // namespace bw
