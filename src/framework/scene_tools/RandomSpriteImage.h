#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class UiImage;
}

// Shows one of its sprites, drawn at random, on the UI image of its object when it starts (and again at
// each Randomize). Without an image on its object it disables itself.
class RandomSpriteImage : public engine::Component {
public:
    // Names of sprites of the world's sprite library.
    std::vector<std::string> sprites;

    void Fields(engine::FieldVisitor& v) override;

    // A new random sprite; none when the list is empty.
    void Randomize();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::UiImage* image = nullptr;
};

}  // namespace bw
