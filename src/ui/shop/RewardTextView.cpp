/*
 * Builds a signed amount text and writes it to a label, using the soft money's format when its
 * param is found and a culture-independent number otherwise.
 */
#include "ui/shop/RewardTextView.h"

#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/ui/UiText.h"

namespace bw {

void RewardTextView::Fields(engine::FieldVisitor& v) {
    v("infoText", infoText);
    v("positivePrefix", positivePrefix);
    v("negativePrefix", negativePrefix);
}

void RewardTextView::Inject(engine::Container& container) {
    paramsInfo = container.TryResolve<ParamsInfo>();
}

void RewardTextView::SetReward(double amount) {
    const ParamInfo* info = nullptr;
    const bool formatted = paramsInfo && paramsInfo->TryGet(ParamIds::MoneySoft(), info) && info;
    // Zero takes the positive prefix. The text is stored before the label is looked up, so Text()
    // answers even without one.
    text = (amount >= 0 ? positivePrefix : negativePrefix) +
           (formatted ? info->FormatValue(amount, false)
                      : engine::NumberFormatter::Format(amount, "", engine::Culture::Invariant()));
    engine::UiText* label = infoText.Get();
    if (!label) return;
    // The component gets the text as well as the widget, because the widget may be absent.
    label->text = text;
    if (engine::Text* widget = label->Get()) widget->SetText(text);
}

}  // namespace bw
