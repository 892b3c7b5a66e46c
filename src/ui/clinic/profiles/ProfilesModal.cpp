/*
 * Builds the profile cards once, when the screen starts, and then moves the list to the current
 * location. The remote open type is used twice: it chooses the layout variant, which supplies the
 * card template and the place, and it decides between one flat list and groups per location. Each
 * card is injected from a child container of its own, which is kept until the screen is destroyed.
 * Both builds are tasks that wait for frames around the layout, and cancelling the life token ends
 * them early. IsBuilt turns true only after those waits.
 */
#include "ui/clinic/profiles/ProfilesModal.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScrollRect.h"
#include "framework/scene_tools/ScrollRectExtension.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfileResearch.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

// The localization key of a location's description, all in lower case: a location named "North"
// gives "north_profiles_desc".
std::string DescriptionKey(const LocationId& location) {
    std::string key = location.Name() + "_profiles_desc";
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace

ProfilesModal::ProfilesModal() = default;
ProfilesModal::~ProfilesModal() = default;

void ProfilesModal::Fields(engine::FieldVisitor& v) {
    v("groupUI", groupUI);
    v("closeButton", closeButton);
    v("viewVariants", viewVariants);
    v("scrollGroupsRect", scrollGroupsRect);
    v("scrollDuration", scrollDuration);
    v("profilesGroupUIInfos", profilesGroupUIInfos);
}

// Any service may be absent and is then null, so the methods test for it before use. The container
// is kept because CreateCard makes its child scopes from it.
void ProfilesModal::Inject(engine::Container& scope) {
    container = &scope;
    profilesInfo = scope.TryResolve<ProfilesInfo>();
    locationsInfo = scope.TryResolve<LocationsInfo>();
    keys = scope.TryResolve<RemoteBalanceKeysInfo>();
    location = scope.TryResolve<LocationController>();
    modals = scope.TryResolve<IModalsController>();
}

void ProfilesModal::Start() {
    subscriptions.push_back(HideOnClick(*this, closeButton));
    // Without the remote keys the type counts as 0, which is the flat list.
    const int32_t type = keys ? keys->LocationOpenType() : 0;
    // The groups' scroll rect stays locked while the cards are being made;
    // ScrollToCurrentHospitalGroup unlocks it.
    SetScrolling(false);
    const ViewVariantElements* variant = ViewVariantElements::Choose(viewVariants, type, Object().Name());
    if (!variant) return;
    if (engine::SceneObject* list = variant->Scroll()) list->SetActive(true);
    profileCardTemplate = variant->Template();
    place = variant->ParentPlace();
    if (!place || !profileCardTemplate || !profilesInfo || !container) {
        engine::Log::Error("The profiles screen's layout has no card template or place", Object().Name());
        return;
    }
    // Any value other than 0 builds groups, a negative one included.
    if (type != 0) {
        CreateGroupsAsync(life.Token()).Forget();
    } else {
        CreateListAsync(life.Token()).Forget();
    }
}

// Cancelling comes first, so that a build still waiting for a frame ends at its wait and does not
// go on to lay out or scroll. The running scroll is stopped next, before the lists are emptied.
void ProfilesModal::OnDestroy() {
    life.Cancel();
    if (scroll && scroll->IsActive()) scroll->Kill();
    subscriptions.clear();
    views.clear();
    cards.clear();
    cardScopes.clear();
}

// Makes one card under the parent and returns false only when the template gives no copy. A failed
// injection is logged, and the card still stays in the list and counts as made.
bool ProfilesModal::CreateCard(const CommonProfileInfo& profile, engine::UiElement& parent) {
    const std::string name = profile.Id() ? profile.Id()->Name() : std::string("Profile");
    auto scope = container->CreateChild(name, [&profile](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<CommonProfileInfo&>(profile));
    });
    engine::SceneObject* copy = profileCardTemplate->Instantiate(GetWorld(), &parent.Object());
    if (!copy) return false;
    try {
        scope->InjectObject(*copy);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    cards.push_back(copy);
    // An injected component may keep the address of its container, as this screen does, so the
    // scope has to live on after this method returns.
    cardScopes.push_back(std::move(scope));
    return true;
}

void ProfilesModal::LayOut() {
    if (auto* ui = GetWorld().Services().Find<engine::UiRoot>(); ui && place) ui->LayOutNow(place->Node());
}

engine::Task<> ProfilesModal::CreateListAsync(engine::CancellationToken token) {
    for (const std::shared_ptr<CommonProfileInfo>& profile : profilesInfo->CommonProfileInfos()) {
        // Null records are passed over, while the first card that cannot be made ends the loop.
        // The cards made so far are still laid out.
        if (profile && !CreateCard(*profile, *place)) break;
    }
    if (!co_await engine::EndOfFrame(token).NoThrow()) co_return;
    LayOut();
    built = true;
}

// Gives each profile to the first listed location that has it. With A holding p1 and p2, and B
// holding p2 and p3, A's group shows p1 and p2 and B's only p3. availableProfiles is refilled for
// each location, while createdProfiles grows across all of them.
engine::Task<> ProfilesModal::CreateGroupsAsync(engine::CancellationToken token) {
    std::vector<const LocationInfo*> listed;
    if (locationsInfo) {
        for (const std::shared_ptr<LocationInfo>& record : locationsInfo->All()) {
            if (record && record->Id() && record->IsListed()) listed.push_back(record.get());
        }
    }
    for (const LocationInfo* record : listed) {
        availableProfiles.clear();
        for (const ProfileInfo& row : profilesInfo->GetProfileInfos(record->Id())) {
            // Ids are compared by address, here and in the search for the current group, so equal
            // names on two id objects would not match.
            const bool created = std::ranges::find(createdProfiles, row.Id()) != createdProfiles.end();
            const bool taken = std::ranges::find(availableProfiles, row.Common()) != availableProfiles.end();
            if (row.Common() && !created && !taken) availableProfiles.push_back(row.Common());
        }
        // A location whose profiles all stand in earlier groups gets no group at all.
        if (availableProfiles.empty() || !groupUI) continue;
        engine::SceneObject* copy = groupUI->Instantiate(GetWorld(), &place->Object());
        auto* group = copy ? copy->GetComponent<ProfilesGroupUI>() : nullptr;
        if (!group || !group->Content()) {
            engine::Log::Error("The profiles group's template carries no ProfilesGroupUI with a content",
                               Object().Name());
            // The copy is already in the world at this point, so it has to be destroyed before the
            // loop is left. Groups finished earlier remain and are laid out.
            if (copy) GetWorld().Destroy(*copy);
            break;
        }
        const auto info =
            std::ranges::find(profilesGroupUIInfos, record->Id(), &ProfilesGroupUIInfo::locationId);
        const bool hideBorder = listed.size() - 1 == views.size();
        group->Init(record->Id(), place->Node(), DescriptionKey(*record->Id()),
                    info != profilesGroupUIInfos.end() ? &*info : nullptr, hideBorder);
        views.push_back(group);
        for (const CommonProfileInfo* profile : availableProfiles) {
            // This leaves only the current group; the next location is still tried. An id is
            // recorded after its card exists, so a profile whose card failed can still appear
            // under a later location.
            if (!CreateCard(*profile, *group->Content())) break;
            createdProfiles.push_back(profile->Id());
        }
    }
    availableProfiles.clear();
    if (!co_await engine::NextFrame(token).NoThrow()) co_return;
    LayOut();
    // The scroll target is measured from the groups' nodes, so the layout and these frames come
    // before it.
    if (!co_await engine::Frames(3, token).NoThrow()) co_return;
    built = true;
    ScrollToCurrentHospitalGroup();
}

void ProfilesModal::ScrollToCurrentHospitalGroup() {
    const LocationId* current = location ? location->Id() : nullptr;
    const auto group = std::ranges::find_if(
        views, [current](const ProfilesGroupUI* view) { return view->GroupId() == current; });
    // Without the current location's group the list stays where it is, and can be scrolled.
    if (group == views.end()) {
        SetScrolling(true);
        return;
    }
    engine::UiScrollRect* rect = scrollGroupsRect.Get();
    engine::ScrollRect* view = rect ? rect->Get() : nullptr;
    engine::UiNode* groupNode = (*group)->Rect();
    SetScrolling(true);
    if (!view || !groupNode) return;
    const float target = ScrollRectExtension::GetElementNormalizePosition(*view, *groupNode);
    // A scroll still running from an earlier call would go on writing the same position as the new
    // one.
    if (scroll && scroll->IsActive()) scroll->Kill();
    engine::TweenManager* tweens = WidgetTweens(*this);
    // Without a tween manager, or with a duration of 0 or less, the list jumps straight to the
    // group.
    if (!tweens || scrollDuration <= 0) {
        view->SetVerticalNormalizedPosition(target);
        return;
    }
    auto tween = tweens->To<float>([view] { return view->NormalizedPosition().y; },
                                   [view](float y) { view->SetVerticalNormalizedPosition(y); }, target,
                                   scrollDuration);
    // The tween's lambdas hold a bare pointer to the view, so the tween is tied to the life of the
    // view's node.
    tween->SetLink(view->Node().Life());
    scroll = tween;
}

// Sets the flag on the component and, where it exists, on the control behind it, so that the two
// agree.
void ProfilesModal::SetScrolling(bool vertical) {
    engine::UiScrollRect* rect = scrollGroupsRect.Get();
    if (!rect) return;
    rect->vertical = vertical;
    if (engine::ScrollRect* view = rect->Get()) view->vertical = vertical;
}

// Returns null without a modals controller or when the row has no common record. The research
// comes as a plain reference, so this call takes no share in its ownership.
ProfileModal* ProfilesModal::ShowProfileModal(const ProfileInfo& profile, IProfileResearch& research) {
    if (!modals || !profile.Common()) return nullptr;
    return modals->Show<ProfileModal>(
        {ModalArgument::Of(const_cast<CommonProfileInfo&>(*profile.Common())), ModalArgument::Of(research)});
}

}  // namespace bw
