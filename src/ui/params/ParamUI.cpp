/*
 * Builds one line of text about a param and writes it to a label. Each Show overload looks up the
 * catalogue entry, composes the whole line into text and ends in Write, so a later call replaces
 * the earlier line. With an entry the entry does the formatting; without one the localized name
 * stands in.
 */
#include "ui/params/ParamUI.h"

#include <cmath>
#include <cstdio>

#include "data/modules/StyleInfo.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"

namespace bw {

namespace {

std::string UpperHex(const engine::Color& color) {
    // Six digits and the terminating zero fit in the eight bytes. Red 255, green 128 and blue 0
    // give "FF8000"; alpha is left out.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return hex;
}

// Folds a missing catalogue and an unknown param into one null, so that callers test once.
const ParamInfo* Entry(const ParamsInfo* params, const ParamId* id) {
    const ParamInfo* info = nullptr;
    return params && params->TryGet(id, info) ? info : nullptr;
}

}  // namespace

void ParamUI::Fields(engine::FieldVisitor& v) {
    v("label", label);
}

void ParamUI::Inject(engine::Container& container) {
    paramsInfo = container.TryResolve<ParamsInfo>();
    styleInfo = container.TryResolve<StyleInfo>();
}

// Can still be null when neither the handle nor the object has a text, so callers check it.
engine::UiText* ParamUI::Label() const {
    if (engine::UiText* set = label.Get()) return set;
    return Object().GetComponent<engine::UiText>();
}

std::string ParamUI::LocalizedName(const ParamId* id) {
    if (!id) return {};
    return Localizator::ToCapitalized(Localizator::Get(id->ToLocalizationId()));
}

void ParamUI::Show(const ParamId* id) {
    const ParamInfo* entry = Entry(paramsInfo, id);
    // The view points into a temporary string, which lives until the end of this statement, long
    // enough for the formatting.
    text = entry ? entry->FormatLabel(std::string_view(LocalizedName(id))) : LocalizedName(id);
    Write();
}

void ParamUI::Show(const ParamId* id, std::string_view value) {
    const ParamInfo* entry = Entry(paramsInfo, id);
    text = entry ? entry->FormatLabel(value) : LocalizedName(id) + "=" + std::string(value);
    Write();
}

void ParamUI::Show(const ParamId* id, double value) {
    const ParamInfo* entry = Entry(paramsInfo, id);
    text = entry ? entry->FormatLabel(value)
                 : engine::CompositeFormat::Format("{0}={1}", LocalizedName(id), value);
    Write();
}

void ParamUI::Show(const ParamId* id, double currentValue, double nextValue, bool multiplier,
                   std::optional<engine::Color> baseColor, bool darkChangeColors) {
    const ParamInfo* entry = Entry(paramsInfo, id);
    const bool negative = entry && entry->Charge() == ParamCharge::Negative;

    double change = 0;
    double size = 0;
    bool rising = false;
    std::string_view prefix;
    if (multiplier) {
        // From 0 there is no ratio: the line shows the value alone.
        if (currentValue != 0) {
            change = nextValue / currentValue;
            // A ratio's size is its distance from 1: going from 2 to 3 gives a change of 1.5 and a
            // size of 0.5, and equal values give 0. From 0 both stay 0, which the threshold below
            // filters out.
            size = std::abs(change - 1);
        }
        rising = change > 1;
        prefix = "x";
    } else {
        // Going from 100 to 150 gives 50 with "+"; going back gives -50, whose minus comes from
        // the number.
        change = nextValue - currentValue;
        size = std::abs(change);
        rising = change > 0;
        prefix = rising ? std::string_view("+") : NoSign;
    }

    engine::Color changeColor = engine::Color::White();
    if (styleInfo) {
        // Equal flags mean a change for the worse: a negative param that rises (true, true) or any
        // other that falls (false, false). The remaining two pairs are improvements.
        if (negative == rising) {
            changeColor = darkChangeColors ? styleInfo->darkNegativeTextColor : styleInfo->negativeTextColor;
        } else {
            changeColor = darkChangeColors ? styleInfo->darkPositiveTextColor : styleInfo->positiveTextColor;
        }
    }
    engine::UiText* target = Label();
    if (baseColor && target) {
        target->color = *baseColor;
        if (engine::Text* widget = target->Get()) widget->color = *baseColor;
    }

    text = entry ? entry->FormatLabel(currentValue)
                 : engine::CompositeFormat::Format("{0}={1}", LocalizedName(id), currentValue);
    // The comparison is strict, so a change of exactly 1/4096 is hidden too. The finite check
    // keeps out infinities and NaN, which an overflowing division can bring.
    if (std::isfinite(change) && size > ChangeThreshold) {
        // The colour tag is left open, so the change has to remain the last part of the line.
        text += " <color=#" + UpperHex(changeColor) + ">";
        text += prefix;
        if (entry) {
            const ParamId* generator = nullptr;
            // If the entry links a generator param that is in the catalogue, the change is
            // formatted by that param's rules; otherwise by the entry's own.
            const ParamInfo* generatorEntry = entry->TryGet(LinkedParamPurpose::Generator, generator)
                                                  ? Entry(paramsInfo, generator)
                                                  : nullptr;
            text += (generatorEntry ? generatorEntry : entry)->FormatValue(change, false);
        }
    }
    Write();
}

void ParamUI::Write() {
    engine::UiText* target = Label();
    // Without a label the line still stays in text, where Text() can read it.
    if (!target) return;
    target->text = text;
    if (engine::Text* widget = target->Get()) widget->SetText(text);
}

}  // namespace bw
