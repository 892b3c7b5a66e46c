#pragma once

#include <string>

#include "core/rewards/IRewardInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/IInjectable.h"
#include "engine/text/TimeSpan.h"

namespace bw {

class BankController;

// A reward that pays, at once, what the current location would earn in `hours`: the money of those hours
// or the discharges of those hours, estimated by the location's offline bank. The bank and the style are
// injected by the scope that shows or delivers it.
class TimeTravelRewardInfo : public IRewardInfo, public engine::IInjectable {
public:
    TimeTravelRewardInfo() = default;
    TimeTravelRewardInfo(float hours, const ParamId* targetParam) : hours(hours), targetParam(targetParam) {}

    float Hours() const { return hours; }
    const ParamId* TargetParam() const { return targetParam; }
    engine::TimeSpan Period() const { return engine::TimeSpan::FromHours(hours); }

    void Inject(engine::Container& container) override;

    // The total hours and the localized "hours".
    std::string GetSummary() const override;
    std::string GetTitle() const override;
    std::string GetTitle(const engine::Color&) const override { return GetTitle(); }
    std::string GetBonus() const override;
    std::string GetBonus(const engine::Color&) const override { return GetBonus(); }
    // The localized text of "<id>_<hours>", else of "<id>", else the id; a line break and the summary.
    std::string GetDescription() const override;
    // The localization id without the kind's own word: the same for both kinds.
    virtual std::string GetId() const = 0;
    // What the reward would give now, as rich text; an unset colour (all components 0) takes the style's
    // dark positive colour.
    virtual std::string GetGeneratedResult(const engine::Color& color) const = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    static bool IsUnset(const engine::Color& color);
    engine::Color Resolved(const engine::Color& color) const;
    static std::string RgbHex(const engine::Color& color);
    std::string IdWithout(const std::string& word) const;

    const BankController* bank = nullptr;
    const StyleInfo* style = nullptr;

private:
    float hours = 0;
    const ParamId* targetParam = nullptr;
};

// The money of the period, at the location's largest rate.
class TimeTravelMoneyRewardInfo final : public TimeTravelRewardInfo {
public:
    using TimeTravelRewardInfo::TimeTravelRewardInfo;

    const std::string& Format() const { return format; }
    void Inject(engine::Container& container) override;
    std::string GetId() const override { return IdWithout("money"); }
    // "<color=#RRGGBB>" and one "<style={param}> +{amount}" line per amount, joined by "<br/>".
    std::string GetGeneratedResult(const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    const ParamsInfo* paramsInfo = nullptr;
    std::string format;
};

// The discharges of the period, without exit requirements.
class TimeTravelReformRewardInfo final : public TimeTravelRewardInfo {
public:
    using TimeTravelRewardInfo::TimeTravelRewardInfo;

    std::string GetId() const override { return IdWithout("reform"); }
    // "<sprite name=guests_exits><color=#RRGGBB> +{discharges}" ("guests_exits_dark" for an unset colour).
    std::string GetGeneratedResult(const engine::Color& color) const override;
};

}  // namespace bw
