/*
 * Writes the display texts of the bonus kinds and lists their saved fields. Most kinds build a
 * value around a sprite tag, then either put it into the caller's format or let the caller's own
 * text replace it. Several overloads that take a colour turn it into an opening tag and call the
 * other overload. Each Fields here visits the base's fields before its own.
 */
#include "data/economy/BonusKinds.h"

#include "engine/text/CompositeFormat.h"
#include "engine/text/TextCase.h"
#include "framework/localization/Localizator.h"

namespace bw {
namespace {

using engine::CompositeFormat;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether the format is the text to show as it stands: present, not blank and not the bare "{0}".
bool IsOwnText(std::optional<std::string_view> format) {
    return format && !IsBlank(*format) && *format != "{0}";
}

// The value put into the format, or the value alone without a format.
std::string PutInto(std::optional<std::string_view> format, const std::string& value) {
    // Only an absent format falls back to "{0}"; an empty one is used as it is and gives empty
    // text.
    return CompositeFormat::Format(format.value_or("{0}"), value);
}

std::string Percent(double value) {
    // The value is a fraction, so 0.25 is shown as 25 percent.
    return CompositeFormat::Format("{0:P0}", value);
}

// The result forms localization keys and sprite names, so the invariant culture keeps it the same
// in every language; Turkish rules, for example, lower "I" to a dotless letter.
std::string LowerName(const ScriptableEnumEntry& entry) {
    return engine::TextCase::ToLower(entry.Name(), engine::Culture::Invariant());
}

}  // namespace

void ActivationBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("iconName", iconName);
}

// For an asset named "Fast" the text comes from the key "fast_effect". The icon fills {0}, and {1}
// is filled only when the kind supplies a second argument.
std::string ActivationBonus::EffectText(const std::string& icon) const {
    const std::string text = Localizator::Get(LowerName(*this) + "_effect");
    if (const auto second = SecondArgument()) return CompositeFormat::Format(text, icon, *second);
    return CompositeFormat::Format(text, icon);
}

std::string ActivationBonus::Format(std::optional<std::string_view> format, std::string_view) const {
    // The caller's text is returned unformatted, so any placeholder in it stays as written.
    if (IsOwnText(format)) return std::string(*format);
    return EffectText("<sprite name=" + iconName + ">");
}

std::string ActivationBonus::Format(std::optional<std::string_view> format,
                                    const engine::Color& color) const {
    if (IsOwnText(format)) return std::string(*format);
    // With tint=1 the sprite takes the colour of the text around it, so it has to stand inside the
    // colour tag, which is closed right after it.
    return EffectText(ColorTag(color) + " <sprite tint=1 name=" + iconName + "></color>");
}

void PatientDischarge::Fields(engine::FieldVisitor& v) {
    ActivationBonus::Fields(v);
    v("coefficient", coefficient);
}

void BankBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("hours", hours);
}

// With 2 hours and the separator ":", the value is the time sprite, then ": +2" joined to the
// localized word for hours, a space and the word for offline.
std::string BankBonus::Format(std::optional<std::string_view> format, std::string_view valueSeparator) const {
    const std::string value = CompositeFormat::Format("<sprite name=\"time\" tint=1>{0} +{1:F0}{2} {3}",
                                                      std::string(valueSeparator), hours,
                                                      Localizator::Get("hours"), Localizator::Get("offline"));
    return PutInto(format, value);
}

std::string BankBonus::Format(std::optional<std::string_view> format, const engine::Color& color) const {
    // The opening tag takes the separator's place between the sprite and the number; no closing
    // tag is added here.
    return Format(format, ColorTag(color));
}

std::string CancellationBonus::Format(std::optional<std::string_view> format, std::string_view) const {
    if (IsOwnText(format)) return std::string(*format);
    return CompositeFormat::Format(Localizator::Get(LowerName(*this) + "_effect"),
                                   std::string("<sprite name=security>"));
}

std::string CancellationBonus::Format(std::optional<std::string_view> format,
                                      const engine::Color& color) const {
    return Format(format, ColorTag(color));
}

void ParamEffectBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("effect", effect);
}

// Both arguments are ignored: the result is the bare percentage, whatever format the caller
// passes.
std::string ParamEffectBonus::Format(std::optional<std::string_view>, std::string_view) const {
    return Percent(effect.Value());
}

std::string ParamEffectBonus::Format(std::optional<std::string_view>, const engine::Color&) const {
    return {};
}

std::string FormatParamEffectBonus::Format(std::optional<std::string_view> format,
                                           const engine::Color&) const {
    // The placeholder is filled with empty text, so "Speed {0}" gives "Speed " and the effect's
    // value does not appear.
    return format ? CompositeFormat::Format(*format, std::string()) : std::string();
}

void GuestExitExtraParamBonus::Fields(engine::FieldVisitor& v) {
    ParamEffectBonus::Fields(v);
    v("unitsGroup", unitsGroup);
}

void StaffSpeedParamBonus::Fields(engine::FieldVisitor& v) {
    FormatParamEffectBonus::Fields(v);
    v("unitsGroup", unitsGroup);
}

void RateBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("rate", rate);
}

// A rate of 0.5 is shown as +50 percent after the money sprite and the separator.
std::string RateBonus::Format(std::optional<std::string_view> format, std::string_view valueSeparator) const {
    const std::string value =
        CompositeFormat::Format("<sprite name=\"money_soft\">{0} +{1:P0}", std::string(valueSeparator), rate);
    return PutInto(format, value);
}

std::string RateBonus::Format(std::optional<std::string_view> format, const engine::Color& color) const {
    return Format(format, ColorTag(color));
}

void IncomeBonus::Fields(engine::FieldVisitor& v) {
    RateBonus::Fields(v);
    v("isResearch", isResearch);
}

void MoneyBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("money", money);
    v("source", source);
    v("methodObtaining", methodObtaining);
}

std::string MoneyBonus::Format(std::optional<std::string_view> format, std::string_view) const {
    // No money gives an empty amount, which is still put into a format that is present.
    const std::string amount = money ? money->Formatted() : std::string();
    // An empty format counts as none here and yields the amount alone, unlike in PutInto.
    if (!format || format->empty()) return amount;
    return CompositeFormat::Format(*format, amount);
}

std::string MoneyBonus::Format(std::optional<std::string_view> format, const engine::Color&) const {
    // The colour is dropped, so both overloads give the same text.
    return Format(format, std::string_view());
}

void NecessityBonus::Fields(engine::FieldVisitor& v) {
    Bonus::Fields(v);
    v("necessityId", necessityId);
    v("range", range);
}

std::string NecessityBonus::EffectText(const std::string& icon) const {
    // The text shows the number just below the range: a minimum of 4 is shown as 3.
    return CompositeFormat::Format(Localizator::Get("necessity_bonus_effect"), icon, range.Min() - 1);
}

std::string NecessityBonus::Format(std::optional<std::string_view> format, std::string_view) const {
    if (IsOwnText(format)) return std::string(*format);
    // Without a necessity the sprite tag gets an empty name, which avoids dereferencing null.
    const std::string need = necessityId ? LowerName(*necessityId) : std::string();
    return EffectText("<sprite name=" + need + ">");
}

std::string NecessityBonus::Format(std::optional<std::string_view> format, const engine::Color& color) const {
    if (IsOwnText(format)) return std::string(*format);
    const std::string need = necessityId ? LowerName(*necessityId) : std::string();
    return EffectText(ColorTag(color) + "<sprite tint=1 name=" + need + "></color>");
}

}  // namespace bw
