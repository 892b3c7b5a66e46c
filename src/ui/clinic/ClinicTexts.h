#pragma once

#include <string>
#include <vector>

#include "engine/text/FormatArg.h"

namespace bw {

namespace engine {
class UiText;
}

class LocalizeText;

// The localized labels of the room screens: a scene text gets a localized text on its UI node (once), so
// that it shows a key with format arguments and redraws on a language change.
class ClinicTexts {
public:
    // The label's localized text; none without a label or a node.
    static LocalizeText* Of(engine::UiText* label);
    static void Localize(engine::UiText* label, const std::string& key,
                         std::vector<engine::FormatArg> arguments = {});
    // A plain text, not localized (a count).
    static void Write(engine::UiText* label, const std::string& text);
};

}  // namespace bw
