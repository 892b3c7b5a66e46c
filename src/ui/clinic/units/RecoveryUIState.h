#pragma once

#include <string>

#include "engine/render/Color.h"

namespace bw {

namespace engine {
class FieldVisitor;
class UiImage;
}  // namespace engine

class UiLocalizeText;
class UiRoundedRect;

// One look of a patient's recovery block (recovering, healed, dying): its title and description keys,
// where a blank key leaves the label as it was, and the bar's fill and background.
struct RecoveryUIState {
    std::string titleKey;
    std::string descriptionKey;
    std::string progressSprite;
    engine::Color progressColor = engine::Color::White();
    engine::Color backColor = engine::Color::White();

    void Activate(UiLocalizeText* stateLabel, UiLocalizeText* descriptionLabel, engine::UiImage* fill,
                  UiRoundedRect* back) const;
    void Fields(engine::FieldVisitor& v);
};

}  // namespace bw
