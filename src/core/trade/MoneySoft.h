#pragma once

#include "core/trade/IMoney.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A plain amount of soft money, as configuration assets hold it.
class MoneySoft : public IMoney {
public:
    static const std::string CurrencyName;  // "Soft"

    MoneySoft() = default;
    explicit MoneySoft(double amount) : amount(amount) {}

    const std::string& Currency() const override { return CurrencyName; }
    double Amount() const override { return amount; }
    void SetAmount(double value) override { amount = value; }
    // "<style=Soft>", the amount in postfix notation without trailing zeros, "</style>".
    std::string Formatted() const override;
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneySoft>(*this); }

    void Fields(engine::FieldVisitor& v) override { v("amount", amount); }

private:
    double amount = 0;
};

}  // namespace bw
