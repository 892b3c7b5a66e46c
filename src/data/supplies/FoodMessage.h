#pragma once

#include <string>

#include "data/messages/StyledMessage.h"
#include "framework/localization/Localizator.h"

namespace bw {

// A shortage of food: the title is the localized messageId, with no text below it.
class FoodMessage final : public StyledMessage {
public:
    std::string TitleText() const override { return Localizator::Get(MessageId()); }
    std::string MessageText() const override { return {}; }
};

}  // namespace bw
