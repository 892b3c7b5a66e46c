#pragma once

#include "engine/objects/Component.h"

namespace bw {

// A stripe that slides by `movement` layout units once per second of game time and jumps back, by the
// left offset of its rectangle: from −movement to 0 for a positive movement, from 0 to movement otherwise.
class ProgressBarFlow final : public engine::Component {
public:
    float movement = 0;

    // The left offset at a game time.
    float LeftOffsetAt(double seconds) const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};

}  // namespace bw
