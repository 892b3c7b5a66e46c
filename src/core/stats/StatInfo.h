#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/stats/IStatController.h"
#include "core/stats/IStatInfo.h"
#include "core/stats/IStatTexts.h"
#include "core/stats/StatFormat.h"

namespace bw {

// A named statistic as configured: its default, how it is shown and, for a computed one, its controller.
class StatInfo final : public IStatInfo {
public:
    std::string id;
    double defaultValue = 0.0;
    std::shared_ptr<IStatController> controller;
    StatFormat format = StatFormat::Precision;
    int32_t formatPrecision = 2;
    // Localization and number formatting for the Boolean and PostfixNotation forms; without them the
    // keys and the plain number are shown, as for any missing text.
    std::shared_ptr<const IStatTexts> texts;

    StatInfo() = default;
    explicit StatInfo(std::string id) : id(std::move(id)) {}

    const std::string& Id() const override { return id; }
    bool IsCustom() const override { return controller != nullptr; }
    double DefaultValue() const { return defaultValue; }
    const std::shared_ptr<IStatController>& Controller() const { return controller; }

    // Precision: formatPrecision fixed decimals; PostfixNotation: K, M, B, T amounts; Boolean: "No" below
    // 2^-12 in magnitude, else "Yes", localized; any other format: the number as it is.
    std::string Format(double stat) const override;

    // Storage hook: a computed statistic takes its controller's id.
    void OnBeforeStore();
};

}  // namespace bw
