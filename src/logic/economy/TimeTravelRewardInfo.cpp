/*
 * Builds the texts of the time travel rewards, from the title and description to a preview of what
 * the reward would give now. Inject fetches the bank, the style and, for money, the param records
 * from the showing scope; the previews then ask the bank for the period's yield and wrap it in
 * rich text. Any of these may be absent, so the code that uses them has a fallback for null.
 */
#include "logic/economy/TimeTravelRewardInfo.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "data/params/MoneyParam.h"
#include "engine/di/Container.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "framework/localization/Localizator.h"
#include "logic/economy/BankController.h"

namespace bw {

using engine::CompositeFormat;

void TimeTravelRewardInfo::Fields(engine::FieldVisitor& v) {
    v("hours", hours);
    v("targetParam", targetParam);
}

void TimeTravelRewardInfo::Inject(engine::Container& container) {
    bank = container.TryResolve<BankController>();
    style = container.TryResolve<StyleInfo>();
}

std::string TimeTravelRewardInfo::GetSummary() const {
    return CompositeFormat::Format("{0}{1}", Period().TotalHours(), Localizator::Get("hours"));
}

std::string TimeTravelRewardInfo::GetTitle() const {
    return "<sprite name=\"time\" tint=1> " + GetSummary();
}

std::string TimeTravelRewardInfo::GetBonus() const {
    return FullClassName(typeid(*this)) + " no implemented GetBonus method";
}

std::string TimeTravelRewardInfo::GetDescription() const {
    const std::string id = RewardInfoExtensions::GetLocalizationId(*this);
    std::string text;
    // For an id "x" and 4 hours the text of "x_4" is tried first, then that of "x".
    if (!Localizator::TryGet(CompositeFormat::Format("{0}_{1}", id, Period().TotalHours()), text) &&
        !Localizator::TryGet(id, text)) {
        text = id;
    }
    return text + "<br>" + GetSummary();
}

std::string TimeTravelRewardInfo::IdWithout(const std::string& word) const {
    std::string id = RewardInfoExtensions::GetLocalizationId(*this);
    // The search restarts from the beginning after each cut, so a word formed by the joined halves
    // goes too. The word must not be empty, or the loop would not end; the callers here pass
    // "money" and "reform".
    for (size_t at = id.find(word); at != std::string::npos; at = id.find(word)) id.erase(at, word.size());
    return id;
}

bool TimeTravelRewardInfo::IsUnset(const engine::Color& color) {
    // Compares the squared length with a tiny limit instead of testing for exact zeros. Opaque
    // black counts as set, since its alpha of 1 alone gives a sum of 1.
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
}

engine::Color TimeTravelRewardInfo::Resolved(const engine::Color& color) const {
    if (!IsUnset(color)) return color;
    return style ? style->darkPositiveTextColor : engine::Color::White();
}

std::string TimeTravelRewardInfo::RgbHex(const engine::Color& color) {
    // Two hex digits per channel, with alpha left out: 255, 128, 0 gives "FF8000".
    return CompositeFormat::FormatInvariant("{0:X2}{1:X2}{2:X2}", int{color.R8()}, int{color.G8()},
                                            int{color.B8()});
}

void TimeTravelMoneyRewardInfo::Inject(engine::Container& container) {
    // The base call fills the bank and the style; without it the preview would stop after the
    // colour tag.
    TimeTravelRewardInfo::Inject(container);
    paramsInfo = container.TryResolve<ParamsInfo>();
}

void TimeTravelMoneyRewardInfo::Fields(engine::FieldVisitor& v) {
    TimeTravelRewardInfo::Fields(v);
    v("format", format);
}

std::string TimeTravelMoneyRewardInfo::GetGeneratedResult(const engine::Color& color) const {
    std::string text = "<color=#" + RgbHex(Resolved(color)) + ">";
    if (!bank) return text;
    bool first = true;
    for (const auto& amount : bank->GetRewardMoney(Period(), true)) {
        if (!amount) continue;
        std::string line = amount->Formatted();
        // Money that is not a param with an id keeps its own formatted text, without a style tag.
        if (const auto* held = dynamic_cast<const MoneyParam*>(amount.get()); held && held->Id()) {
            const ParamInfo* record = nullptr;
            const bool hasRecord = paramsInfo && paramsInfo->TryGet(held->Id(), record) && record;
            line = CompositeFormat::Format("<style={0}> +{1}", held->Id()->Name(),
                                           hasRecord ? record->FormatValue(held->Amount(), false) : line);
        }
        // A flag and not the position decides on the break, because null amounts are skipped: a
        // null in front leaves no empty first line.
        text += (first ? "" : "<br/>") + line;
        first = false;
    }
    return text;
}

std::string TimeTravelReformRewardInfo::GetGeneratedResult(const engine::Color& color) const {
    int64_t discharges = 0;
    // Sums over all units, so counts of 3 and 4 show as "+7"; without a bank the text shows "+0".
    if (bank) {
        for (const auto& [unit, count] : bank->GetRewardUnitsExitCount(Period(), false)) discharges += count;
    }
    // The sprite depends on the colour as given, the text on the resolved one, which is no longer
    // unset once the style has filled it in.
    return CompositeFormat::Format("<sprite name={0}><color=#{1}> +{2}",
                                   std::string(IsUnset(color) ? "guests_exits_dark" : "guests_exits"),
                                   RgbHex(Resolved(color)), discharges);
}

}  // namespace bw
