#include "ui/widgets/ToggleSound.h"

#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Toggle.h"
#include "ui/audio/AudioController.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void ToggleSound::Inject(engine::Container& container) {
    audioController = container.TryResolve<AudioController>();
}

void ToggleSound::Fields(engine::FieldVisitor& v) {
    v("onSound", onSound);
    v("offSound", offSound);
}

void ToggleSound::Start() {
    if (auto* toggle = WidgetPart<engine::Toggle>(*this, {})) {
        valueChanged = toggle->OnValueChanged.Connect([this](bool isOn) { PlaySound(isOn); });
    }
}

void ToggleSound::OnDestroy() {
    valueChanged.Reset();
}

void ToggleSound::PlaySound(bool isOn) const {
    AudioController* audio = audioController.Get();
    const std::string& clip = isOn ? onSound : offSound;
    if (!audio || clip.empty()) return;
    audio->PlaySound(audio->LoadClip(clip));
}

}  // namespace bw
