#pragma once

#include <string>

#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

// One message typed into a label: after its delay the label shows more of the text, linearly over the
// duration, in real time (so that it types while the game stands still), tags kept whole.
class Speech {
public:
    Speech(engine::UiText& label, std::string text, double duration, double delay, double now);

    // Shows what has been typed by `now` (real seconds); finishes at the end of the duration.
    void Advance(double now);
    // Shows the whole text and stops typing.
    void Finish();
    bool IsFinished() const { return isFinished; }
    const std::string& Text() const { return text; }

private:
    void Show(const std::string& shown);

    engine::Handle<engine::UiText> label;
    std::string text;
    size_t units;
    double duration;
    double start;
    bool isFinished = false;
};

}  // namespace bw
