#pragma once

#include <memory>
#include <string>

#include "engine/reflect/IReflected.h"

namespace bw {

// An amount of one currency, named by a text ("Hard", "Soft", "Free", "Param", "Real", "Ads"). Money kinds
// are plain records that configuration assets and scene components hold polymorphically.
class IMoney : public engine::IReflected {
public:
    virtual const std::string& Currency() const = 0;
    virtual double Amount() const = 0;
    // Each kind converts the value to what it can hold.
    virtual void SetAmount(double value) = 0;
    // The amount as rich text, wrapped in a style tag named after the currency.
    virtual std::string Formatted() const = 0;
    // A new money of the same kind with the same fields.
    virtual std::unique_ptr<IMoney> Clone() const = 0;
};

// "MoneyHard 10": the money's kind and amount, for log lines; "null" for no money.
std::string MoneyText(const IMoney* money);

}  // namespace bw
