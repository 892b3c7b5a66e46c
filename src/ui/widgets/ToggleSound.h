#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class AudioController;

// Plays a sound (a clip path under content/) for each switch of the toggle of its object: `onSound` when
// it turns on, `offSound` when it turns off, through the scope's audio controller when there is one.
class ToggleSound final : public engine::Component, public engine::IInjectable {
public:
    std::string onSound;
    std::string offSound;

    void Inject(engine::Container& container) override;
    void PlaySound(bool isOn) const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<AudioController> audioController;
    engine::Subscription valueChanged;
};

}  // namespace bw
