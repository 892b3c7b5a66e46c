#pragma once

#include <cstdint>

#include "core/trade/IMoney.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// Crystals: a whole number of them.
class MoneyHard : public IMoney {
public:
    static const std::string CurrencyName;  // "Hard"

    MoneyHard() = default;
    explicit MoneyHard(int32_t amount) : amount(amount) {}

    const std::string& Currency() const override { return CurrencyName; }
    double Amount() const override { return amount; }
    // Rounds half up by adding 0.5 and cutting toward zero (2.5 gives 3, 2.49 gives 2, -0.7 gives 0);
    // values beyond the integer range are clamped to it and NaN gives 0.
    void SetAmount(double value) override;
    int32_t IntAmount() const { return amount; }
    void SetIntAmount(int32_t value) { amount = value; }
    // "<style=Hard>150</style>".
    std::string Formatted() const override;
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneyHard>(*this); }

    void Fields(engine::FieldVisitor& v) override { v("amount", amount); }

private:
    int32_t amount = 0;
};

}  // namespace bw
