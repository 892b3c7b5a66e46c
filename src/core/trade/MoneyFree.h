#pragma once

#include "core/trade/IMoney.h"

namespace bw {

// A price that costs nothing: its amount is always 0 and the free trader pays it at once.
class MoneyFree : public IMoney {
public:
    static const std::string CurrencyName;  // "Free"

    const std::string& Currency() const override { return CurrencyName; }
    double Amount() const override { return 0; }
    // Stores nothing: a free price has no amount.
    void SetAmount(double value) override;
    // "<style=Free>", the localized "MoneyFree", "</style>".
    std::string Formatted() const override;
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneyFree>(*this); }
};

}  // namespace bw
