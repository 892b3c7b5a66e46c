/*
 * Shows one research group: its texts and pictures, how many of its records are done, and a
 * progress bar for a running research. Start fills the fixed parts and calls UpdateCard, which
 * attaches to the running research's timer. From then on ShowRemaining moves the bar until Expired
 * detaches and hides it. The button opens the group's screen, and hiding that screen calls
 * UpdateCard again, which is how a research started there gets picked up. A set researchInfo means
 * the timer listeners belong to that record.
 */
#include "ui/clinic/ResearchGroupCard.h"

#include "core/time/TimeController.h"
#include "data/research/IResearchInfo.h"
#include "data/research/ResearchCommonInfo.h"
#include "data/research/ResearchGroups.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchBadge.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// The time left below which a research counts as done.
constexpr double Epsilon = 1.0 / 4096;

// Does nothing when the handle or its inner text is absent, so a card may leave these labels out.
void SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key) {
    UiLocalizeText* widget = handle.Get();
    if (LocalizeText* text = widget ? widget->Get() : nullptr) text->SetID(key);
}

// Gives the whole length of a research, against which the time left is measured. A record that is
// neither a talent nor an area yields zero, which ShowRemaining draws as a full bar.
engine::TimeSpan FullDuration(ResearchesController& researches, const IResearchInfo& record) {
    if (dynamic_cast<const TalentResearchInfo*>(&record)) {
        // A talent without a saved level is at level 0.
        int32_t level = 0;
        researches.TryGetLevel(record.Id(), level);
        return record.GetDuration(level);
    }
    if (dynamic_cast<const ModuleResearchInfo*>(&record)) return record.GetDuration(0);
    return engine::TimeSpan();
}

}  // namespace

ResearchGroupCard::ResearchGroupCard() = default;
ResearchGroupCard::~ResearchGroupCard() = default;

void ResearchGroupCard::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("preview", preview);
    v("title", title);
    v("description", description);
    v("progress", progress);
    v("progressFill", progressFill);
    v("countText", countText);
    v("countTextColor", countTextColor);
    v("researchButton", researchButton);
    v("badges", badges);
}

void ResearchGroupCard::Inject(engine::Container& container) {
    groupInfo = container.TryResolve<ResearchGroupInfo>();
    researchInfos = container.TryResolve<Records>();
    researches = container.TryResolve<ResearchesController>();
    modals = container.TryResolve<IModalsController>();
    time = container.TryResolve<TimeController>();
    // Tested before later use of the raw service pointers, since this card can still be called
    // after its container has ended.
    scopeLife = container.Life();
    // Before any badge's first show, which reads the groups it tracks.
    if (groupInfo && groupInfo->Group()) {
        for (const engine::Handle<ResearchBadge>& badge : badges) {
            // AddTrackedGroup ignores repeats, so a badge already authored with this group is not
            // given it twice.
            if (ResearchBadge* tracked = badge.Get()) tracked->AddTrackedGroup(groupInfo->Group());
        }
    }
}

void ResearchGroupCard::Start() {
    // Without a group nothing is filled in and the button stays unconnected, which is why Open can
    // use Group() without testing it.
    if (!groupInfo || !groupInfo->Group()) return;
    const ResearchGroup& group = *groupInfo->Group();
    if (engine::UiImage* image = icon.Get()) image->SetSprite(groupInfo->Icon());
    if (engine::UiImage* image = preview.Get()) image->SetSprite(groupInfo->Preview());
    SetKey(title, group.ToLocalizationId());
    SetKey(description, group.ToLocalizationDescriptionId());
    UiButtonPlus* button = researchButton.Get();
    const std::string name = group.Name();
    // Open treats any name other than "Talents" as the areas screen, so a group of a third name
    // must not be connected here.
    if (button && button->Get() && (name == "Talents" || name == "Areas")) {
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { Open(); }));
    }
    UpdateCard();
}

void ResearchGroupCard::OnDestroy() {
    // Must come while researchInfo is still set, as it supplies the name of the timer to leave.
    Forget();
    subscriptions.clear();
}

void ResearchGroupCard::SetInteractable(bool value) {
    if (UiButtonPlus* button = researchButton.Get(); button && button->Get())
        button->Get()->interactable = value;
}

void ResearchGroupCard::Open() {
    if (!modals || !researches || !groupInfo) return;
    engine::Component* shown = nullptr;
    if (groupInfo->Group()->Name() == "Talents") {
        shown = modals->Show<TalentsResearchModal>(
            {ModalArgument::Of(*researches),
             ModalArgument::Hold(researchInfos ? *researchInfos : Records())});
    } else {
        shown = modals->Show<ResearchAreasModal>({ModalArgument::Of(*researches)});
    }
    IModal* modal = shown ? shown->Object().GetComponent<IModal>() : nullptr;
    if (!modal) return;
    // The registration uses UpdateCard's key and this card's lifetime, so the counts are refreshed
    // when the screen closes.
    modal->ListenHidden(
        Listener<>(ListenerKey::Of<&ResearchGroupCard::UpdateCard>(this), Life(), [this] { UpdateCard(); }));
}

void ResearchGroupCard::UpdateCard() {
    // A group screen hidden by the end of the location finds its controllers gone.
    if (!researches || !groupInfo || !scopeLife.IsAlive()) return;
    // A record already followed is kept, so repeated updates do not register the listeners again.
    // A new search happens only after Forget has cleared it.
    if (!researchInfo) {
        ResearchesController::Record running;
        if (researches->TryGetMaxResearch(groupInfo->Group(), running) && running) {
            researchInfo = running;
            if (engine::SceneObject* bar = progress.Get()) bar->SetActive(true);
            // Set before the listeners are added, because ShowRemaining needs it from its first
            // call.
            totalDuration = FullDuration(*researches, *running);
            if (time && scopeLife.IsAlive()) {
                const std::string timer = running->Id()->Name();
                time->ListenTimerRemain(timer,
                                        TimeController::RemainReaction(
                                            ListenerKey::Of<&ResearchGroupCard::ShowRemaining>(this), Life(),
                                            [this](engine::TimeSpan left) { ShowRemaining(left); }),
                                        true);
                time->ListenTimerExpire(
                    timer,
                    TimeController::Reaction(ListenerKey::Of<&ResearchGroupCard::Expired>(this), Life(),
                                             [this] { Expired(); }),
                    true);
            }
        }
    }
    int researched = 0;
    const int total = researchInfos ? static_cast<int>(researchInfos->size()) : 0;
    if (researchInfos) {
        for (const auto& record : *researchInfos) {
            // Counted anew on each update: five records with two done are written as 2 of 5.
            if (record && researches->IsResearched(record->Id())) ++researched;
        }
    }
    if (engine::UiText* count = countText.Get())
        ClinicTexts::Write(count, ResearchFormat::Count(researched, total, countTextColor));
}

void ResearchGroupCard::ShowRemaining(engine::TimeSpan remaining) {
    engine::UiImage* widget = progressFill.Get();
    engine::Image* fill = widget ? widget->Get() : nullptr;
    if (!fill) return;
    const double total = totalDuration.TotalSeconds();
    // With 3600 seconds in total and 900 left the bar stands at 0.75. A total too small to divide
    // by shows as complete.
    fill->fillAmount = total > Epsilon ? static_cast<float>(1 - remaining.TotalSeconds() / total) : 1.0f;
}

void ResearchGroupCard::Expired() {
    // Clearing the record here lets the next UpdateCard look for another running research.
    Forget();
    if (engine::SceneObject* bar = progress.Get()) bar->SetActive(false);
}

// Leaves the timer of the followed research. Calling it again is harmless, since it returns at
// once when nothing is followed.
void ResearchGroupCard::Forget() {
    if (!researchInfo) return;
    // If the container has ended, the time pointer is not touched, but the record is still
    // released below.
    if (time && scopeLife.IsAlive()) {
        const std::string timer = researchInfo->Id()->Name();
        time->ForgetTimerRemain(timer, ListenerKey::Of<&ResearchGroupCard::ShowRemaining>(this));
        time->ForgetTimerExpire(timer, ListenerKey::Of<&ResearchGroupCard::Expired>(this));
    }
    // Last, because the timer name above is read from it.
    researchInfo.reset();
}

}  // namespace bw
