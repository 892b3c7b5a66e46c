/*
 * Runs the lesson as a chain of coroutines: ExecuteAsync picks the patient, waits for the tap on
 * it, then awaits DiagnosisAsync, SummaryAsync, ProfilesButtonAsync and CardAsync in that order.
 * The steps share screens through the class's handles: a wait ends when a handle fills because its
 * screen opened, or empties because the screen went. A missing patient or screen that a step
 * depends on ends the lesson with ScenarioNotFound, while a missing camera, finger or card is
 * passed over. Fingers, speeches and speed changes are locals of their step and end with it; what
 * was hidden or disabled on the HUD is undone in CleanUp.
 */
#include "ui/tutorial/Profile.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiCanvas.h"
#include "framework/localization/Localizator.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/profiles/ProfileAvailabilityUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsControllerExtensions.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {

namespace {

// The tap area of the patient: a square in the screen's middle, where the followed patient stands.
constexpr float PatientAreaSize = 0.25f;
constexpr glm::vec3 CloseFingerAngles{0, 180, -30};

// A screen of the lesson's steps hidden when its step ends, however it ends.
template <class T>
class Shown {
public:
    // Accepts the null of a failed Show, which the step then sees as an empty Get(). The handle
    // also reads as null once the screen has gone by itself, so it is not disposed a second time.
    explicit Shown(T* screen) : screen(screen) {}
    ~Shown() { Dispose(); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    T* Get() const { return screen.Get(); }
    // Emptying the handle makes a second call do nothing, as when the destructor follows an
    // explicit Dispose.
    void Dispose() {
        if (T* open = screen.Get()) open->Dispose();
        screen.Reset();
    }

private:
    engine::Handle<T> screen;
};

// Sets the flag on the button and on the control behind it, because IsClickable reads the
// control's flag. A button without a control gets only its own.
void SetClickable(UiButtonPlus* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (ButtonPlus* control = button->Get()) control->interactable = on;
}

// Gives null when the template is not set or there is no parent. Callers pass the result straight
// to ScopedFinger, so a missing close button costs the step its pointer but doesn't stop it.
Finger* MakeCanvasFinger(const engine::TemplateRef& source, engine::SceneObject* parent, glm::vec3 angles) {
    if (!source || !parent) return nullptr;
    Finger* finger = Finger::Create(*source.Get(), *parent);
    if (finger) finger->Rotate(angles);
    return finger;
}

}  // namespace

void Profile::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("hudHidePaths", hudHidePaths);
    v("hudDisablePaths", hudDisablePaths);
    v("hudProfilesButtonPath", hudProfilesButtonPath);
    v("group", group);
    v("worldFingerTemplate", worldFingerTemplate);
    v("canvasFingerTemplate", canvasFingerTemplate);
}

// The scope is moved into the base class and must not be used after that call. A service may be
// absent here or go while a step waits, so the steps look each one up at its use and check it.
void Profile::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    unitsView = container.TryResolve<UnitsView>();
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    profiles = ScopedService<ProfilesController>::Resolve(container);
    keys = ScopedService<RemoteBalanceKeysInfo>::Resolve(container);
}

// A null at any link from card to button to control gives false. CardAsync relies on this: a card
// destroyed during its wait counts as not clickable, and the wait ends.
bool Profile::IsClickable(const ProfileAvailabilityUI* card) {
    const UiButtonPlus* button = card ? card->OwnButton() : nullptr;
    const ButtonPlus* control = button ? button->Get() : nullptr;
    return control && control->IsEnabled() && control->interactable;
}

// Without the balance keys this is false, as it is for an open type of 0. A type of 1 gives true
// and adds the profile's screen and the speeches 2 and 3.
bool Profile::IsProfileScreenMode() const {
    const RemoteBalanceKeysInfo* values = keys.Get();
    return values && values->LocationOpenType() > 0;
}

// The profiles button is hidden apart from hudHidePaths because ProfilesButtonAsync shows it again
// in mid-lesson, while the others stay hidden until CleanUp. Without a HUD nothing is hidden and
// hudModal stays empty.
void Profile::Prepare() {
    CanvasModal* hud = Hud();
    if (!hud) return;
    hudModal = hud;
    for (const std::string& path : hudHidePaths) Hide(hud->SceneObject().Find(path));
    Hide(hud->SceneObject().Find(hudProfilesButtonPath));
}

// Views without a unit, and units without a group, are skipped. With no units view or no group set
// the result is null, which keeps WaitForStartAsync waiting.
UnitView* Profile::FindPatient() const {
    UnitsView* units = unitsView.Get();
    if (!units || !group) return nullptr;
    for (UnitView* view : units->UnitViews()) {
        UnitController* unit = view ? view->Unit() : nullptr;
        if (unit && unit->Group() && *unit->Group() <= *group) return view;
    }
    return nullptr;
}

// Polls FindPatient but doesn't keep the result: ExecuteAsync searches again, as the patient found
// here may have left by then.
engine::Task<> Profile::WaitForStartAsync(engine::CancellationToken token) {
    // The lesson is about a patient: it starts once one of its group is in the clinic, rather than
    // failing in a clinic that has none yet.
    co_await engine::WaitUntil([this] { return FindPatient() != nullptr; }, token);
}

engine::Task<> Profile::ExecuteAsync(engine::CancellationToken token) {
    if (CanvasModal* hud = hudModal.Get()) {
        // The HUD's object has to be active for the player to reach the profiles button later on.
        hud->SceneObject().SetActive(true);
        for (const std::string& path : hudDisablePaths) Disable(hud->SceneObject().Find(path));
    }
    unitViewToTap = FindPatient();
    if (!unitViewToTap) throw ScenarioNotFound("UnitView");
    co_await engine::Frames(3, token);

    // Frames have passed since the search, so the patient may be gone and the handle is checked
    // again before it is dereferenced.
    if (!unitViewToTap) throw ScenarioNotFound("UnitView");
    if (CameraController* follow = camera.Get()) {
        follow->SetTarget(unitViewToTap->Object(), std::nullopt, FollowScaleRatio);
        follow->SetFollow(true);
    }
    // At a time scale of 0.1 ten real seconds make one second of game time, so the patient barely
    // moves on while the player reads.
    co_await SpeakAsync(0.1, 0, true, token);

    {
        // The copy has no parent, so the loop below can place it by the patient's world position.
        // If it has no Finger, the step runs without a pointer.
        engine::SceneObject* copy =
            worldFingerTemplate ? worldFingerTemplate.Get()->Instantiate(*world, nullptr) : nullptr;
        ScopedFinger pointer(copy ? copy->GetComponent<Finger>() : nullptr);
        Shown<AreaModal> area(Modals->Show<AreaModal>());
        if (!area.Get()) throw ScenarioNotFound("AreaModal");
        area.Get()->SetArea(glm::vec2(PatientAreaSize, PatientAreaSize));
        // Polls once a frame and moves the finger before each wait, so that it keeps up with a
        // walking patient. The loop ends at the first tap or when the area screen goes.
        while (area.Get() && area.Get()->TapCount() == 0) {
            UnitView* patient = unitViewToTap.Get();
            if (!patient) throw ScenarioNotFound("UnitView");
            if (Finger* finger = pointer.Get())
                finger->Object().GetTransform().SetPosition(patient->Object().GetTransform().Position());
            co_await engine::NextFrame(token);
        }
        // The loop also ends when the area screen has gone untapped; that fails the lesson instead
        // of passing for a tap.
        if (!area.Get()) throw ScenarioNotFound("AreaModal");
    }

    co_await DiagnosisAsync(token);
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    co_await SummaryAsync(token);
    co_await ProfilesButtonAsync(token);

    // The profiles screen stays open until the card step is over.
    if (!profilesModal) throw ScenarioNotFound("ProfilesModal");
    // Closing the profiles screen now would destroy the cards that CardAsync is about to point at
    // and wait for.
    profilesModal->SetHideable(false);
    co_await engine::NextFrame(token);
    co_await CardAsync(token);

    // Must come before the wait below, which ends only when the player has closed this screen.
    if (CanvasModal* screen = profilesModal.Get()) screen->SetHideable(true);
    if (ProfilesModal* open = profilesBehaviour.Get()) {
        UiButtonPlus* close = open->CloseButton();
        ScopedFinger pointer(
            MakeCanvasFinger(canvasFingerTemplate, close ? &close->Object() : nullptr, {0, 0, -90}));
        co_await engine::WaitUntil([this] { return !profilesBehaviour; }, token);
    }
    // Spoken after the profiles screen has closed, with the game standing at a time scale of 0.
    if (IsProfileScreenMode()) co_await SpeakAsync(0, 3, true, token);
}

// Shows the text numbered index until the player moves on. The locals are destroyed in reverse
// order, also when the wait is cancelled: first the speech is closed, then the speed change ends.
engine::Task<> Profile::SpeakAsync(double timeScale, int index, bool worldView,
                                   engine::CancellationToken token) {
    GameSpeed speed(*time, timeScale, true);
    Shown<TutorialSpeechModal> speech(Modals->Show<TutorialSpeechModal>());
    if (!speech.Get()) throw ScenarioNotFound("TutorialSpeechModal");
    // Only false is passed on; with true the screen keeps the setting it opens with.
    if (!worldView) speech.Get()->SetEnableWorldView(false);
    speech.Get()->SetTitle(TitleKey);
    speech.Get()->SetMessage(GetLocalizationId(index));
    co_await WaitNextAsync(*speech.Get(), token);
}

// Works like SpeakAsync for text 1, but fills the name of the patient's profile into it. When the
// patient has gone, or its profile or the profile's id can't be found, the text is shown without
// the name and the lesson goes on.
engine::Task<> Profile::DiagnosisAsync(engine::CancellationToken token) {
    GameSpeed speed(*time, 0.1, true);
    Shown<TutorialSpeechModal> speech(Modals->Show<TutorialSpeechModal>());
    if (!speech.Get()) throw ScenarioNotFound("TutorialSpeechModal");
    speech.Get()->SetTitle(TitleKey);
    ProfileController* profile = nullptr;
    UnitView* patient = unitViewToTap.Get();
    ProfilesController* known = profiles.Get();
    if (patient && patient->Unit() && known && known->TryGet(*patient->Unit(), profile) && profile &&
        profile->Info().Id()) {
        speech.Get()->SetMessage(GetLocalizationId(1),
                                 {Localizator::Get(profile->Info().Id()->ToLocalizationId())});
    } else {
        speech.Get()->SetMessage(GetLocalizationId(1));
    }
    co_await WaitNextAsync(*speech.Get(), token);
}

// Opens the summary with the patient's view as its argument, then waits until the player has
// closed it. The patient must still exist here, unlike in DiagnosisAsync, which can do without it.
engine::Task<> Profile::SummaryAsync(engine::CancellationToken token) {
    UnitView* patient = unitViewToTap.Get();
    if (!patient) throw ScenarioNotFound("UnitView");
    UnitSummaryModal* summary = nullptr;
    CanvasModal* frame = nullptr;
    if (!ModalsControllerExtensions::TryShow<UnitSummaryModal, CanvasModal>(
            *Modals, summary, frame, {ModalArgument::Of<UnitView>(*patient)}))
        throw ScenarioNotFound("UnitSummaryModal");
    // The wait below watches this handle: it has to be filled first, or the wait would end at
    // once.
    summaryBehaviour = summary;
    if (engine::SceneObject* steps = summary->SwitchUI()) steps->SetActive(false);
    UiButtonPlus* close = summary->CloseButton();
    ScopedFinger pointer(
        MakeCanvasFinger(canvasFingerTemplate, close ? &close->Object() : nullptr, CloseFingerAngles));
    co_await engine::WaitUntil([this] { return !summaryBehaviour; }, token);
}

// Leads the player to the HUD's button and ends when the profiles screen opens. The handles are
// emptied first because this step and CardAsync take a filled one as the sign that its screen has
// opened.
engine::Task<> Profile::ProfilesButtonAsync(engine::CancellationToken token) {
    profilesModal.Reset();
    profilesBehaviour.Reset();
    profileUI.Reset();
    profileModal.Reset();
    profileBehaviour.Reset();
    CanvasModal* hud = hudModal.Get();
    engine::SceneObject* button = hud ? hud->SceneObject().Find(hudProfilesButtonPath) : nullptr;
    Show(button);
    ScopedFinger pointer(MakeCanvasFinger(canvasFingerTemplate, button, CloseFingerAngles));
    // A blocker without an opening, under the HUD: the scene takes no taps until the screen is open.
    Shown<AreaModal> blocker(Modals->Show<AreaModal>());
    if (!blocker.Get()) throw ScenarioNotFound("AreaModal");
    blocker.Get()->SetArea(glm::vec2(0, 0));
    co_await engine::Frames(2, token);
    // Raised by hand so that the HUD's listeners take it as uncovered, although the blocker has
    // just been shown.
    if (CanvasModal* shownHud = hudModal.Get()) shownHud->OnObscured().Raise(false);
    if (CanvasModal* bottom = Hud(); bottom && blocker.Get()) {
        // One below the HUD: with the HUD at draw order 10 the blocker gets 9, so it covers the
        // scene but leaves the HUD's button open to taps.
        if (auto* canvas = blocker.Get()->Object().GetComponent<engine::UiCanvas>())
            canvas->SetSortingOrder(bottom->DrawOrder() - 1);
    }
    // Bounds the listener to this coroutine: its reaction captures this and must not outlive a
    // step that is cancelled during the wait.
    engine::Lifetime listening;
    Modals->ListenShow<ProfilesModal>(ShowReaction<ProfilesModal>(
        ListenerKey{this, nullptr}, listening.Ref(), [this](IModal& modal, ProfilesModal& screen) {
            // The frame and its content are separate objects and both are kept. A frame that is no
            // CanvasModal leaves profilesModal empty, and ExecuteAsync then fails the lesson.
            profilesModal = dynamic_cast<CanvasModal*>(&modal);
            profilesBehaviour = &screen;
        }));
    co_await engine::WaitUntil([this] { return static_cast<bool>(profilesBehaviour); }, token);
    // The key has to equal the one given to ListenShow.
    Modals->ForgetShow<ProfilesModal>(ListenerKey{this, nullptr});
}

// Chooses the first clickable card and waits until it is used. In screen mode it then waits for
// the profile's screen to open and close. Each early return leads back to ExecuteAsync, which lets
// the profiles screen be closed again.
engine::Task<> Profile::CardAsync(engine::CancellationToken token) {
    ProfilesModal* screen = profilesBehaviour.Get();
    if (!screen) throw ScenarioNotFound("ProfilesModal");
    const bool screenMode = IsProfileScreenMode();
    const std::vector<ProfileAvailabilityUI*> cards =
        screen->Object().GetComponentsInChildren<ProfileAvailabilityUI>(false);
    for (ProfileAvailabilityUI* card : cards) {
        if (IsClickable(card)) {
            profileUI = card;
            break;
        }
    }
    if (screenMode) {
        // Runs after the choice, since IsClickable reads the same flag. With cards A, B and C of
        // which B and C are clickable, B is chosen, all three are switched off and B alone is
        // switched on again.
        for (ProfileAvailabilityUI* card : cards) SetClickable(card->OwnButton(), false);
        if (ProfileAvailabilityUI* chosen = profileUI.Get()) SetClickable(chosen->OwnButton(), true);
    }
    // Without a card to open there is no profile screen to lead through: on to the close button.
    ProfileAvailabilityUI* chosen = profileUI.Get();
    if (!chosen) co_return;
    {
        ScopedFinger pointer(MakeCanvasFinger(canvasFingerTemplate, &chosen->Object(), {0, 180, 190}));
        if (Finger* finger = pointer.Get()) finger->Anhor({0.875f, 0.125f}).PinTop(true);
        // The step ends once the card is used, whatever its layout does with the tap (own the profile and
        // switch its button off, or open the profile's screen): a card that keeps its button on would
        // otherwise keep the locked profiles screen open for good.
        bool used = false;
        // Declared after the flag, so it disconnects before the flag its handler writes to is
        // destroyed.
        engine::Subscription click;
        if (ButtonPlus* control = chosen->OwnButton() ? chosen->OwnButton()->Get() : nullptr)
            click = control->OnClick.Connect([&used] { used = true; });
        if (screenMode) {
            engine::Lifetime listening;
            Modals->ListenShow<ProfileModal>(ShowReaction<ProfileModal>(
                ListenerKey{this, nullptr}, listening.Ref(), [this](IModal& modal, ProfileModal& shown) {
                    profileModal = dynamic_cast<CanvasModal*>(&modal);
                    profileBehaviour = &shown;
                }));
            // A card that owns its profile instead opens no screen: then on to the close button.
            co_await engine::WaitUntil(
                [this] { return static_cast<bool>(profileBehaviour) || !IsClickable(profileUI.Get()); },
                token);
            Modals->ForgetShow<ProfileModal>(ListenerKey{this, nullptr});
        } else {
            // The flag catches a tap that leaves the button on; the second test catches a card
            // switched off or destroyed.
            co_await engine::WaitUntil([this, &used] { return used || !IsClickable(profileUI.Get()); },
                                       token);
        }
    }
    if (!screenMode) co_return;

    ProfileModal* open = profileBehaviour.Get();
    // Empty when the card was used up without opening a screen, or when the screen has already
    // gone.
    if (!open) co_return;
    {
        UiButtonPlus* close = open->CloseButton();
        ScopedFinger pointer(
            MakeCanvasFinger(canvasFingerTemplate, close ? &close->Object() : nullptr, {0, 0, 190}));
        co_await engine::WaitUntil([this] { return !profileBehaviour; }, token);
    }
    // Comes once the profile's screen is closed, at half speed and with the world view off, as the
    // profiles screen is still open.
    co_await SpeakAsync(0.5, 2, false, token);
}

// Checks each object by itself and so doesn't depend on how far the steps came. The camera is
// reset here too, because a lesson may end before ExecuteAsync reaches its own call.
void Profile::CleanUp() {
    ShowAll();
    EnableAll();
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    if (LocationView* view = locationView.Get()) {
        if (LocationController* location = view->Location()) {
            // Restarts the count of the time away, so that the time spent in the lesson is not
            // taken for absence.
            location->Absence().Reset();
            location->Absence().ResetDurationMin(false);
        }
    }
}

}  // namespace bw
