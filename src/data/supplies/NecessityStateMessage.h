#pragma once

#include <cstdint>
#include <string>

#include "data/messages/StyledMessage.h"

namespace bw {

// The notice of the carrying-out of the dead. With a change of units ("-3") the title shows it and the
// text is the localized messageId; without one ("nobody died") the title is that text alone.
class NecessityStateMessage final : public StyledMessage {
public:
    NecessityStateMessage() : StyledMessage({0, 0, 1, 1}, engine::Color::White()) {}

    int32_t UnitsDelta() const { return unitsDelta; }
    void SetUnitsDelta(int32_t value) { unitsDelta = value; }

    std::string TitleText() const override;
    std::string MessageText() const override;

private:
    int32_t unitsDelta = 0;
};

}  // namespace bw
