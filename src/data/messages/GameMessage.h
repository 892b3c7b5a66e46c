#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// A short floating notice of the shown location (an income, a fine, a shortage, a patient's state), sent on
// the location's game-message messenger and shown by its message panel for ShowTime. Kinds are
// configuration records sent as they are; a sender may set a value on the record before sending it.
// Pictures and sounds are named by their sprite and sound names.
class GameMessage {
public:
    virtual ~GameMessage() = default;

    virtual const std::string& Icon() const = 0;
    virtual engine::Color BackgroundColor() const = 0;
    virtual engine::Color BackgroundIconColor() const = 0;
    // The source block is shown only when this is set.
    virtual const std::string& SourceIcon() const = 0;
    virtual engine::Color SourceBorderColor() const = 0;
    virtual engine::Color SourceBackgroundColor() const = 0;
    virtual engine::Color TitleColor() const = 0;
    virtual engine::Color MessageColor() const = 0;
    virtual const std::string& Sound() const = 0;
    virtual std::string TitleText() const = 0;
    virtual std::string MessageText() const = 0;
    // About 2π seconds, in whole milliseconds: long enough to read a number and a few words.
    virtual engine::TimeSpan ShowTime() const { return engine::TimeSpan::FromMilliseconds(6283); }
};

}  // namespace bw
