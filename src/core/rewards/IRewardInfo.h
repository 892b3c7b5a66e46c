#pragma once

#include <string>

#include "engine/reflect/IReflected.h"
#include "engine/render/Color.h"

namespace bw {

// What a reward is, with its display texts. The kind of a description decides the kind of its deliverer.
class IRewardInfo : public engine::IReflected {
public:
    virtual std::string GetTitle() const = 0;
    virtual std::string GetTitle(const engine::Color& color) const = 0;
    // A short form, such as the amount.
    virtual std::string GetSummary() const = 0;
    virtual std::string GetBonus() const = 0;
    virtual std::string GetBonus(const engine::Color& color) const = 0;
    virtual std::string GetDescription() const = 0;
};

}  // namespace bw
