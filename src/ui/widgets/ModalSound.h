#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class AudioController;
class CanvasModal;

// A screen's open and close sounds (clip paths under content/): the open sound when the screen starts,
// the close sound when it is hidden. Nothing plays without an audio controller in the scope.
class ModalSound final : public engine::Component, public engine::IInjectable {
public:
    std::string openSound;
    std::string closeSound;

    void Inject(engine::Container& container) override;
    void PlayOpenSound();
    void PlayCloseSound();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const std::string& clip) const;

    engine::Handle<AudioController> audioController;
    engine::Handle<CanvasModal> modal;
};

}  // namespace bw
