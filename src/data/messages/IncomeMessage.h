#pragma once

#include <string>

#include "data/messages/StyledMessage.h"

namespace bw {

// An amount of money earned or paid: the location clock's periodic income, a fine, the bank's payout. The
// sender sets Amount before sending; the title shows it, the text is the localized messageId.
class IncomeMessage final : public StyledMessage {
public:
    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }

    // "+12.5" for an amount of 0 or more (one decimal), "-12" below 0 (none), in the current culture.
    std::string TitleText() const override;
    std::string MessageText() const override;

private:
    double amount = 0;
};

}  // namespace bw
