/*
 * Shows the localized message in either the title or the text, depending on whether the unit count
 * changed.
 */
#include "data/supplies/NecessityStateMessage.h"

#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {

std::string NecessityStateMessage::TitleText() const {
    if (unitsDelta == 0) return Localizator::Get(MessageId());
    // The sign is explicit both ways: 3 gives "+3", -3 gives "-3".
    return engine::CompositeFormat::FormatInvariant("{0:+0;-0;0}", unitsDelta);
}

std::string NecessityStateMessage::MessageText() const {
    return unitsDelta != 0 ? Localizator::Get(MessageId()) : std::string();
}

}  // namespace bw
