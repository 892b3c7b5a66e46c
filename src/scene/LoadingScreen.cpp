/*
 * Shows the progress of the LocationLoader on the parent object as a bar and a per-cent text.
 * Awake ties the loader's start, progress and finish events to Show and Hide, and Start draws the
 * first state. Without a loader nothing is subscribed and the screen stays as the scene left it.
 */
#include "scene/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/LocationLoader.h"

namespace bw {

void LoadingScreen::Fields(engine::FieldVisitor& v) {
    v("bar", bar);
    v("percent", percent);
}

void LoadingScreen::Awake() {
    engine::SceneObject* parent = Object().Parent();
    loader = parent ? parent->GetComponent<LocationLoader>() : nullptr;
    if (!loader) {
        engine::Log::Error("The loading screen has no location loader on its parent: it would never hide",
                           Object().Name());
        return;
    }
    started = loader->OnLoadingStart().Subscribe([this] { Show(0.0f); });
    finished = loader->OnLoadingFinish().Subscribe([this] { Hide(); });
    progressed = loader->LoadingProgress().OnChanged().Subscribe([this](const float& value) { Show(value); });
}

void LoadingScreen::Start() {
    // The fields' widgets are set up once every component of the scene has awoken.
    if (loader) Show(loader->LoadingProgress().Value());
}

void LoadingScreen::OnDestroy() {
    started.Reset();
    finished.Reset();
    progressed.Reset();
}

void LoadingScreen::Show(float progress) {
    // A progress change also brings a hidden screen back, not just a load's start.
    if (!Object().ActiveSelf()) Object().SetActive(true);
    // NaN passes through clamp unchanged, so values that are not finite are turned into 0 first.
    const float shown = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    if (engine::Image* image = bar ? bar->Get() : nullptr) {
        image->fillMethod = engine::Image::FillMethod::Horizontal;
        image->fillAmount = shown;
    }
    // Rounded down, so 0.999 reads "99 %" and "100 %" appears only at a full bar.
    if (engine::Text* text = percent ? percent->Get() : nullptr)
        text->SetText(std::to_string(static_cast<int>(std::floor(shown * 100.0f))) + " %");
}

void LoadingScreen::Hide() {
    Object().SetActive(false);
    // Later loads hide the screen too, but the start-up time is logged once.
    if (shownOnce) return;
    shownOnce = true;
    engine::Log::Info(engine::CompositeFormat::FormatInvariant(
                          "The first location is shown, {0:F2} s after the start of the run",
                          GetWorld().Loop().GetTime().RealtimeSinceStartup()),
                      Object().Name());
}

}  // namespace bw
