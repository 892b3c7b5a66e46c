/*
 * Spins a row of trait icons like a reel and brings it to rest for the trait the patient has.
 * Start fills the row and waits for the end of the frame; Animate then builds one sequence of full
 * passes, a settling pass, a focus on the chosen icon and the hiding of the bubble. The row moves
 * by its pivot, while FollowReel rescales the icons after each frame's layout. The order of the
 * children is the order of the reel, and the icon indices in Start and Animate depend on it.
 */
#include "ui/clinic/patients/TraitsChangeSlotMachine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiHorizontalLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "logic/profiles/ProfileController.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/layout/ElementNode.h"
#include "ui/utilities/EaseSpline.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

// Wraps negative values too, where % alone keeps the sign: Mod(-1, 4) is (-1 + 4) % 4 = 3. n must
// be positive.
int Mod(int value, int n) {
    return ((value % n) + n) % n;
}

constexpr double FocusDuration = 0.381966;

engine::UiNode& NodeOf(engine::UiImage& icon) {
    return *ElementNode(icon);
}

}  // namespace

void TraitsChangeSlotMachine::Fields(engine::FieldVisitor& v) {
    v("traits", traits);
    v("framePlace", framePlace);
    v("iconsPlace", iconsPlace);
    v("iconsLayout", iconsLayout);
    v("loopsCount", loopsCount);
    v("loopingDuration", loopingDuration);
    v("lastLoopDurationRate", lastLoopDurationRate);
    v("iconFocusedScale", iconFocusedScale);
    v("iconFocusedSlope", iconFocusedSlope);
}

void TraitsChangeSlotMachine::Inject(engine::Container& container) {
    profilesInfo = container.TryResolve<ProfilesInfo>();
    profile = container.TryResolve<ProfileController>();
}

// Read anew from the children on each call, skipping those being destroyed, so the bare pointers
// are meant for immediate use.
std::vector<engine::UiImage*> TraitsChangeSlotMachine::Icons() const {
    std::vector<engine::UiImage*> icons;
    engine::UiElement* place = iconsPlace.Get();
    if (!place) return icons;
    for (engine::SceneObject* child : place->Object().Children()) {
        if (child->IsDestroying()) continue;
        if (auto* image = child->GetComponent<engine::UiImage>()) icons.push_back(image);
    }
    return icons;
}

// Null once the sequence has ended or been killed, even while the pointer is still held.
const engine::Sequence* TraitsChangeSlotMachine::Reel() const {
    return reel && reel->IsActive() ? reel.get() : nullptr;
}

void TraitsChangeSlotMachine::Start() {
    const int n = static_cast<int>(traits.size());
    engine::UiElement* place = iconsPlace.Get();
    // An empty reel has no trait to stop on: the bubble ends instead of reading before the list.
    if (n == 0 || !place) {
        engine::Log::Error("The traits reel '" + Object().Name() + "' has no traits or no row of icons",
                           Object().Name());
        Hide();
        return;
    }
    std::vector<engine::UiImage*> icons = Icons();
    if (icons.empty()) {
        engine::Log::Error("The traits reel '" + Object().Name() + "' has no icon to copy", Object().Name());
        Hide();
        return;
    }
    std::shared_ptr<const engine::Template> copy;
    // Two icons more than traits, so that the row continues past both ends. The template is made
    // once from the first icon, and a copy that yields no image stops the filling instead of
    // looping forever.
    while (static_cast<int>(icons.size()) < n + 2) {
        if (!copy)
            copy = engine::Template::FromObject(icons.front()->Object(), engine::TypeRegistry::Shared());
        engine::SceneObject* clone = copy ? copy->Instantiate(GetWorld(), &place->Object()) : nullptr;
        auto* image = clone ? clone->GetComponent<engine::UiImage>() : nullptr;
        if (!image) break;
        icons.push_back(image);
    }
    for (int i = 0; i < static_cast<int>(icons.size()) && i < n + 2; ++i) {
        const ITraitInfo* info = nullptr;
        // Icon i shows trait i - 1, wrapped. Three traits give the row 2, 0, 1, 2, 0. A trait that
        // is not found leaves its icon's sprite as it was.
        if (profilesInfo && profilesInfo->TryGet(traits[static_cast<size_t>(Mod(i - 1, n))], info) && info)
            icons[static_cast<size_t>(i)]->SetSprite(info->Icon());
    }
    // Linked to the component's life but also cancelled on its own in OnDestroy; the tasks are
    // forgotten, so this token is their only stop.
    life = engine::CancellationSource::LinkedTo(Life());
    AnimateAtEndOfFrame(life.Token()).Forget();
}

engine::Task<> TraitsChangeSlotMachine::AnimateAtEndOfFrame(engine::CancellationToken token) {
    // The row is laid out by then.
    if (!co_await engine::EndOfFrame(token).NoThrow()) co_return;
    const int n = static_cast<int>(traits.size());
    int held = -1;
    for (int i = 0; i < n && held < 0; ++i) {
        if (profile && profile->HasTrait(traits[static_cast<size_t>(i)])) held = i;
    }
    // Passes the trait before the held one, counted from 1. With four traits, held 2 gives 2 and
    // held 0 gives 4. If none is held, -1 gives 3, and the focus lands on the last trait.
    Animate(Mod(held - 1, n) + 1);
}

void TraitsChangeSlotMachine::SetPivotX(float x) {
    if (engine::UiElement* place = iconsPlace.Get()) {
        place->Node().Rect().pivot.x = x;
        place->Node().SetLayoutDirty();
    }
}

void TraitsChangeSlotMachine::Animate(int selectedTraitIndex) {
    const int n = static_cast<int>(traits.size());
    engine::UiElement* place = iconsPlace.Get();
    engine::TweenManager* player = WidgetTweens(*this);
    if (n == 0 || !place) {
        Hide();
        return;
    }
    const int k = Mod(selectedTraitIndex - 1, n);
    const float width = place->Node().LayoutRect().w;
    engine::UiHorizontalLayout* layout = iconsLayout.Get();
    const float spacing = layout ? layout->spacing : 0;
    const std::vector<engine::UiImage*> icons = Icons();
    const auto count = static_cast<float>(place->Object().Children().size());
    // The centre of the second icon as a share of the row's width, taking the icons as equally
    // wide. Six icons of 100 without spacing give 150 / 600 = 0.25, so a full pass runs the pivot
    // from 0.25 to 0.75. A row without width falls back to 0.5, where start and end coincide and
    // it stands still.
    const float c =
        width > 0 && count > 0 ? (spacing + ((width + spacing) / count - spacing) * 1.5f) / width : 0.5f;
    loopStartPivotX = c;
    if (reel && reel->IsActive()) reel->Kill();
    // The share of a pass the settling covers, which shortens its time as well. With four traits
    // and k = 1 it is 0.5, so from c = 0.25 the pivot ends at 0.25 + 0.5 * 0.5 = 0.5.
    const float d = static_cast<float>(k + 1) / static_cast<float>(n);
    const float end = c + d * (1 - 2 * c);
    for (engine::UiImage* icon : icons) NodeOf(*icon).Rect().localScale = {1, 1};
    if (!player) {
        Hide();
        return;
    }
    engine::UiNode& node = place->Node();
    // Each pass starts where the restart put the row, whatever the sequence rendered first.
    auto pivotTo = [this, &node, c](float to, double seconds) {
        auto tween = std::make_shared<engine::Tweener<float>>(
            nullptr, [this](const float& x) { SetPivotX(x); }, to, seconds);
        tween->From(c);
        tween->SetLink(node.Life());
        return tween;
    };
    // Rescales right after the jump back to the start, so the icons do not keep the sizes of the
    // place they left.
    const auto restart = [this] {
        SetPivotX(loopStartPivotX);
        UpdateIconsFishEye();
    };
    reel = std::make_shared<engine::Sequence>();
    reel->SetLink(Life());
    // With loopsCount at 0 there are no full passes, and the settling is timed from the whole
    // loopingDuration.
    const double pass = loopingDuration / static_cast<double>(std::max(loopsCount, 1));
    for (int loop = 0; loop < loopsCount; ++loop) {
        reel->AppendCallback(restart);
        auto run = pivotTo(1 - c, pass);
        run->SetEase(engine::Ease::Linear);
        reel->Append(run);
    }
    reel->AppendCallback(restart);
    auto settle = pivotTo(end, d * lastLoopDurationRate * pass);
    settle->SetEase(engine::Ease::OutBack);
    reel->Append(settle);
    // Read before the focus tweens are inserted, so it covers the passes and the settling only.
    // FollowReel stops there, and the focus starts about a frame later, so the two do not write
    // the same scales.
    const double spin = reel->CycleDuration();
    const double focusAt = spin + GetWorld().Loop().GetTime().SmoothDelta();
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::UiNode& iconNode = NodeOf(*icons[i]);
        std::shared_ptr<engine::Tween> focus;
        // k is one behind the held trait and icons are one ahead of theirs, hence the 2. With four
        // traits and trait 2 held, k is 1 and icon 3 shows trait 2. The other icons shrink to
        // nothing.
        if (static_cast<int>(i) == k + 2) {
            focus = engine::UiTweens::Scale(*player, iconNode, glm::vec2(iconFocusedScale * 1.125f),
                                            FocusDuration);
            focus->SetEase(EaseSpline::JumpAndReturn.Function());
        } else {
            focus = engine::UiTweens::Scale(*player, iconNode, glm::vec2(0), FocusDuration);
            focus->SetEase(engine::Ease::InBack);
        }
        reel->Insert(focusAt, focus);
    }
    reel->AppendCallback([this] { Hide(); });
    player->Play(reel);
    FollowReel(life.Token(), spin).Forget();
}

engine::Task<> TraitsChangeSlotMachine::FollowReel(engine::CancellationToken token, double spin) {
    // Keeps its own hold on the sequence: if Animate starts another, this task sees its old one
    // inactive and ends.
    const std::shared_ptr<engine::Sequence> followed = reel;
    // Once a frame, after the frame's layout, while the reel spins.
    while (followed && followed->IsActive() && followed->Elapsed() < spin) {
        if (!co_await engine::EndOfFrame(token).NoThrow()) co_return;
        if (followed->IsActive() && followed->Elapsed() <= spin) UpdateIconsFishEye();
    }
}

void TraitsChangeSlotMachine::UpdateIconsFishEye() {
    engine::UiElement* frame = framePlace.Get();
    if (!frame) return;
    const engine::RectF area = frame->Node().LayoutRect();
    if (area.w <= 0) return;
    for (engine::UiImage* icon : Icons()) {
        const glm::vec2 centre = frame->Node().ToLayout(NodeOf(*icon).WorldRect().Center());
        const float t = (centre.x - area.x) / area.w;
        // 0 at the frame's edges and 1 at its middle. With a focused scale of 2 and a slope of 1,
        // an icon in the middle gets 2, one a quarter in gets 1.5 and one at the edge 1; a slope
        // of 2 lowers the quarter to 1.25.
        const float wave = (1 - std::cos(2 * std::numbers::pi_v<float> * t)) / 2;
        const float scale = (iconFocusedScale - 1) * std::pow(wave, iconFocusedSlope) + 1;
        NodeOf(*icon).Rect().localScale = {scale, scale};
    }
}

void TraitsChangeSlotMachine::Hide() {
    if (auto* element = Object().GetComponent<UnitOverlayElement>()) element->IsVisible().SetValue(false);
}

void TraitsChangeSlotMachine::OnDestroy() {
    // Cancelled first, so that neither waiting task goes on to touch the row or the reel.
    life.Cancel();
    if (reel && reel->IsActive()) reel->Kill();
    reel.reset();
}

}  // namespace bw
