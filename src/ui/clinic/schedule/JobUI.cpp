/*
 * Fills a schedule card from its job and paints it in one of two styles. Inject takes the job and
 * applies the normal style, Start then writes the name, icon, texts and hours once, and SetState
 * can repaint the card later.
 */
#include "ui/clinic/schedule/JobUI.h"

#include <string>

#include "data/schedule/JobInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// Colours at or below this alpha are taken as unset.
constexpr float AlphaThreshold = 1.0f / 4096.0f;

// Leaves the authored colour alone when the element, its node or its graphic is missing, or when
// the colour counts as unset.
void Paint(engine::UiElement* element, engine::Color color) {
    if (!element || color.a <= AlphaThreshold || !element->HasNode()) return;
    if (auto* graphic = element->Node().GetComponent<engine::Graphic>()) graphic->color = color;
}

// The hours of the day part and the minutes, two digits each, joined by `separator`.
std::string HoursMinutes(engine::TimeSpan time, const char* separator) {
    // 9 hours 5 minutes with ":" gives "09:05"; 26 hours 5 minutes gives "02:05", since whole days
    // are dropped.
    return engine::CompositeFormat::FormatInvariant("{0:00}{1}{2:00}", time.Hours(), separator,
                                                    time.Minutes());
}

}  // namespace

void JobUI::Style::Apply(JobUI& job) const {
    Paint(job.face.Get(), faceColor);
    Paint(job.shadow.Get(), shadowColor);
}

void JobUI::Style::Fields(engine::FieldVisitor& v) {
    v("faceColor", faceColor);
    v("shadowColor", shadowColor);
}

void JobUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("title", title);
    v("description", description);
    v("timeRange", timeRange);
    v("face", face);
    v("shadow", shadow);
    v("styleNormal", styleNormal);
    v("styleActive", styleActive);
}

// The style is applied even when no job is found.
void JobUI::Inject(engine::Container& container) {
    jobInfo = container.TryResolve<JobInfo>();
    SetState(VisualState::Normal);
}

// A colour unset in the new style keeps what the previous style painted.
void JobUI::SetState(VisualState value) {
    state = value;
    (value == VisualState::Active ? styleActive : styleNormal).Apply(*this);
}

void JobUI::Start() {
    // Without a job or its id the card keeps its authored texts and icon.
    if (!jobInfo || !jobInfo->Id()) return;
    const engine::TimeSpan begin = jobInfo->TimeBegin();
    const engine::TimeSpan end = jobInfo->TimeEnd();
    // A job named Work from 9:00 to 17:30 gives "Work[09_00-17_30]".
    Object().SetName(jobInfo->Id()->Name() + "[" + HoursMinutes(begin, "_") + "-" + HoursMinutes(end, "_") +
                     "]");
    if (engine::UiImage* image = icon.Get(); image && !jobInfo->Icon().empty())
        image->SetSprite(jobInfo->Icon());
    // Both the handle and the text inside the widget can be empty, so each is checked.
    if (UiLocalizeText* widget = title.Get(); widget && widget->Get())
        widget->Get()->SetID(jobInfo->Id()->ToLocalizationId());
    if (UiLocalizeText* widget = description.Get(); widget && widget->Get())
        widget->Get()->SetID(jobInfo->Id()->ToLocalizationDescriptionId());
    // Begin, dash and end go on three separate lines.
    ClinicTexts::Write(timeRange.Get(), HoursMinutes(begin, ":") + "\n-\n" + HoursMinutes(end, ":"));
}

}  // namespace bw
