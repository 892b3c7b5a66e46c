/*
 * Waits for one guest of the special group and films its walk home. Prepare stops the probable
 * arrivals, WaitForStartAsync lets them in with the probability switched off, and CleanUp restores
 * both settings. The guest found by WaitForSpecialGuestAsync is kept in specialUnitView, a handle
 * that empties when the body goes, so it is tested again after each wait that it must survive.
 * ExecuteAsync then runs the cutscene and the speech with the other screens and services off.
 */
#include "ui/tutorial/GuestSpecial.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "logic/location_events/LocationEventsController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/CutsceneModal.h"

namespace bw {

namespace {

constexpr float FollowScaleRatio = 3.1415927f;
constexpr float FrameScaleRatio = 1.618034f;
constexpr glm::vec2 FrameScreenPoint{0.5f, 0.875f};
constexpr int LastMessage = 3;

}  // namespace

void GuestSpecial::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("specialGroup", specialGroup);
    v("followDuration", followDuration);
}

void GuestSpecial::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    unitsView = container.TryResolve<UnitsView>();
    unitsDelivery = container.TryResolve<UnitsDeliveryView>();
    offersUIController = container.TryResolve<OffersUIController>();
    locationEvents = container.TryResolve<LocationEventsController>();
}

void GuestSpecial::Prepare() {
    // Holds these guests back until WaitForStartAsync allows them again.
    if (UnitsDeliveryView* delivery = unitsDelivery.Get()) delivery->SetSpawnProbableUnits(false);
}

engine::Task<> GuestSpecial::WaitForStartAsync(engine::CancellationToken token) {
    if (UnitsDeliveryView* delivery = unitsDelivery.Get()) {
        delivery->SetSpawnProbableUnits(true);
        delivery->SetUseProbability(false);
    }
    // A special guest that leaves before it heads home is given up for the next one.
    while (true) {
        co_await WaitForSpecialGuestAsync(token);
        bool goesHome = false;
        // Made anew in each pass and destroyed before goesHome, so the callback never writes to a
        // flag that is gone.
        engine::Subscription going =
            specialUnitView->OnGoStart.Subscribe([this, &goesHome](engine::SceneObject* target) {
                ModuleView* home = specialUnitView ? specialUnitView->HomeModule() : nullptr;
                // Only a walk to the home room's own object counts; a walk to another target
                // leaves the flag alone.
                if (home && target == &home->Object()) goesHome = true;
            });
        // An empty handle also ends the wait, for the guest that left early; the loop then looks
        // for another.
        co_await engine::WaitUntil([this, &goesHome] { return goesHome || !specialUnitView; }, token);
        if (goesHome && specialUnitView) co_return;
    }
}

engine::Task<> GuestSpecial::WaitForSpecialGuestAsync(engine::CancellationToken token) {
    // A guest kept from an earlier pass would end the wait below at once.
    specialUnitView.Reset();
    UnitsView* bodies = unitsView.Get();
    // A scene without unit bodies brings no special guest.
    if (!bodies || !specialGroup) co_await engine::WaitUntil([] { return false; }, token);
    // Only bodies added from here on are seen, and the first match is kept: a second special guest
    // does not replace it.
    engine::Subscription added = bodies->OnUnitViewAdded.Subscribe([this](UnitView& body) {
        if (!specialUnitView && body.IsContained(specialGroup)) specialUnitView = &body;
    });
    co_await engine::WaitUntil([this] { return static_cast<bool>(specialUnitView); }, token);
}

engine::Task<> GuestSpecial::ExecuteAsync(engine::CancellationToken token) {
    // Done before the cutscene is shown, so the overlay is not switched off with the rest.
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(false);
    if (offersUIController) offersUIController->Subscribe(false);
    if (locationEvents) locationEvents->UnSubscribe();
    co_await engine::NextFrame(token);

    {
        // The enclosing block ends the overlay's life: it is hidden before the speech begins.
        auto* cutscene = Modals->Show<CutsceneModal>();
        if (!cutscene) throw ScenarioNotFound("CutsceneModal");
        ScopedCutscene shown(*cutscene);
        // The camera work is optional: without a camera or a guest the lesson goes on to the
        // speech.
        if (CameraController* follow = camera.Get(); follow && specialUnitView) {
            follow->SetTarget(specialUnitView->Object(), std::nullopt, FollowScaleRatio);
            follow->SetFollow(true);
        }
        // Rounded to whole milliseconds: 1.2344 seconds becomes 1234 ms, so the wait is 1.234.
        const double seconds = std::round(static_cast<double>(followDuration) * 1000.0) / 1000.0;
        co_await engine::Delay(seconds, engine::TimeKind::Scaled, token);
        // Read after the delay, during which the guest or its room may have gone.
        ModuleView* home = specialUnitView ? specialUnitView->HomeModule() : nullptr;
        if (CameraController* follow = camera.Get(); follow && home)
            follow->SetTarget(specialUnitView->Object(), home->Object(), FrameScreenPoint, FrameScaleRatio);
    }
    // The game runs at its normal speed through the speech.
    co_await SpeechAsync(1.0, 0, LastMessage, token);
}

void GuestSpecial::CleanUp() {
    // The camera and the delivery view are held by handles, so they can be tested and reset even
    // after the scope has ended.
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    if (UnitsDeliveryView* delivery = unitsDelivery.Get()) {
        delivery->SetSpawnProbableUnits(true);
        delivery->SetUseProbability(true);
    }
    // The offers and location events are raw pointers from the scope and must not be touched once
    // it is over.
    if (!IsScopeAlive()) return;
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(true);
    if (offersUIController) offersUIController->Subscribe(true);
    if (locationEvents) locationEvents->Subscribe();
}

}  // namespace bw
