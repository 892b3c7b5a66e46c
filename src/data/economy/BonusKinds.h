#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/trade/IMoney.h"
#include "core/trade/TradeController.h"
#include "data/economy/Bonus.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamId.h"
#include "data/units/UnitsGroup.h"
#include "engine/text/TimeSpan.h"
#include "foundation/FloatRange.h"

namespace bw {

// The bonus kinds. Each is a record of editor values; what a kind does while it is active belongs to its
// controller in the location (logic/BonusControllers.h).

// A bonus whose presence is what counts (managers in the scene and the like).
class ActivationBonus : public Bonus {
public:
    const std::string& IconName() const { return iconName; }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // The localized "<name>_effect" text filled with the icon text (and the extra argument, when any).
    std::string EffectText(const std::string& icon) const;
    virtual std::optional<int32_t> SecondArgument() const { return std::nullopt; }

private:
    std::string iconName;
};

// An extra discharge of patients, `coefficient` times.
class PatientDischarge final : public ActivationBonus {
public:
    int32_t Coefficient() const { return coefficient; }
    void Fields(engine::FieldVisitor& v) override;

protected:
    std::optional<int32_t> SecondArgument() const override { return coefficient; }

private:
    int32_t coefficient = 0;
};

// More hours in the offline bank (and as much more construction time per absence).
class BankBonus final : public Bonus {
public:
    float Hours() const { return hours; }
    engine::TimeSpan Duration() const { return engine::TimeSpan::FromHours(hours); }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    float hours = 1;
};

// Location events of the cancellable kind do not strike.
class CancellationBonus final : public Bonus {
public:
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
};

// A bonus that is one param effect, shown as a percentage ("{0:P0}" of the value). In colour the most of
// these kinds show nothing.
class ParamEffectBonus : public Bonus {
public:
    const ParamEffect& Effect() const { return effect; }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    ParamEffect effect;
};

// In colour: the format filled with an empty text.
class FormatParamEffectBonus : public ParamEffectBonus {
public:
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override {
        return ParamEffectBonus::Format(format, valueSeparator);
    }
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
};

// Shorter upgrades of the location's modules.
class BuildDurationParamBonus final : public FormatParamEffectBonus {};
// Cheaper construction (read by the construction screen).
class ConstructionPriceParamBonus final : public ParamEffectBonus {};
// Extra discharges of a group (read by the module views).
class GuestExitExtraParamBonus final : public ParamEffectBonus {
public:
    const UnitsGroup* Group() const { return unitsGroup; }
    void Fields(engine::FieldVisitor& v) override;

private:
    const UnitsGroup* unitsGroup = nullptr;
};
// A higher exit rate of the location's units.
class GuestExitIncomeParamBonus final : public ParamEffectBonus {};
// Faster research.
class ResearchSpeedParamBonus final : public ParamEffectBonus {};
// More staff places, once the location's modules are registered.
class StaffCapacityParamBonus final : public ParamEffectBonus {};
// Cheaper staff (read by the hire screen).
class StaffPriceParamBonus final : public ParamEffectBonus {};
// Faster staff of a group.
class StaffSpeedParamBonus final : public FormatParamEffectBonus {
public:
    const UnitsGroup* Group() const { return unitsGroup; }
    void Fields(engine::FieldVisitor& v) override;

private:
    const UnitsGroup* unitsGroup = nullptr;
};
// A change of a need's generation: in colour it keeps its percentage.
class NecessityParamBonus final : public ParamEffectBonus {
public:
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override {
        return ParamEffectBonus::Format(format, ColorTag(color));
    }
};

// A bonus of a rate, shown as "+{rate:P0}" after the soft-money icon.
class RateBonus : public Bonus {
public:
    float Rate() const { return rate; }
    void SetValue(float value) { rate = value; }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    float rate = 1;
};

// More income: the money generator is multiplied by the rate. A research bonus comes from a talent.
class IncomeBonus final : public RateBonus {
public:
    bool IsResearch() const { return isResearch; }
    void Fields(engine::FieldVisitor& v) override;

private:
    bool isResearch = false;
};
class NecessitiesGeneratorBonus final : public RateBonus {};
class UpgradePriceBonus final : public RateBonus {};

// Money paid once, when the bonus is granted.
class MoneyBonus final : public Bonus {
public:
    const IMoney* Money() const { return money.get(); }
    const std::string& Source() const { return source; }
    TradeController::MethodObtaining MethodObtaining() const { return methodObtaining; }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::unique_ptr<IMoney> money;
    std::string source;
    TradeController::MethodObtaining methodObtaining = TradeController::MethodObtaining::Unidentifical;
};

// New limits of one need for the run.
class NecessityBonus final : public Bonus {
public:
    const ParamId* NecessityId() const { return necessityId; }
    const FloatRange& Range() const { return range; }
    std::string Format(std::optional<std::string_view> format,
                       std::string_view valueSeparator) const override;
    std::string Format(std::optional<std::string_view> format, const engine::Color& color) const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::string EffectText(const std::string& icon) const;

    const ParamId* necessityId = nullptr;
    FloatRange range;
};

// No more advertising.
class RemoveAdsBonus final : public Bonus {
public:
    std::string Format(std::optional<std::string_view> format, std::string_view) const override {
        return std::string(format.value_or(""));
    }
    std::string Format(std::optional<std::string_view> format, const engine::Color&) const override {
        return std::string(format.value_or(""));
    }
};

}  // namespace bw
