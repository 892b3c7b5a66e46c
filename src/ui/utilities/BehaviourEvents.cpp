/*
 * Forwards enabling and disabling as events, the plain event first, then the two opposite flags.
 */
#include "ui/utilities/BehaviourEvents.h"

namespace bw {

void BehaviourEvents::OnEnable() {
    enabling.Raise();
    isEnabledChanged.Raise(true);
    isDisabledChanged.Raise(false);
}

void BehaviourEvents::OnDisable() {
    disabling.Raise();
    isEnabledChanged.Raise(false);
    isDisabledChanged.Raise(true);
}

}  // namespace bw
