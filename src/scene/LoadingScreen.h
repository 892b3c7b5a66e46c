#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace bw {

class LocationLoader;

// The screen over the clinic while the game starts and while a location loads, so that the window is never
// blank: it is shown from the first frame, through the SDK's start-up and the remote balance, until the
// first location load ends, and again from the start to the end of every later load. Its bar is filled
// with the loader's progress and its text shows it in per cent. It sits on its canvas object, a child of
// the loader's object. The first time it hides, it logs how long the start took.
class LoadingScreen final : public engine::Component {
public:
    // The image whose horizontal fill shows the progress, and the per-cent text (both optional).
    engine::Handle<engine::UiImage> bar;
    engine::Handle<engine::UiText> percent;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(float progress);
    void Hide();

    LocationLoader* loader = nullptr;
    bool shownOnce = false;
    engine::Subscription started;
    engine::Subscription finished;
    engine::Subscription progressed;
};

}  // namespace bw
