#pragma once

#include <memory>
#include <string>

#include "core/trade/IMoney.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw {

// One price a trade button can take, under the name of its remote variant.
class TradeVariants : public engine::IReflected {
public:
    TradeVariants() = default;
    TradeVariants(std::string variant, std::unique_ptr<IMoney> money)
        : variant(std::move(variant)), money(std::move(money)) {}

    const std::string& Variant() const { return variant; }
    const IMoney* Money() const { return money.get(); }

    void Fields(engine::FieldVisitor& v) override {
        v("variant", variant);
        v("money", money);
    }

private:
    std::string variant;
    std::unique_ptr<IMoney> money;
};

}  // namespace bw
