/*
 * Registers both toast components with the type registry under fixed names, with engine::Component
 * as the base of each.
 */
#include "ui/messages/MessagesTypes.h"

#include "ui/messages/GameMessageUI.h"
#include "ui/messages/GameMessengerUI.h"

namespace bw::MessagesTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<GameMessengerUI>("Game.UI.Messages.GameMessengerUI").Base<engine::Component>();
    registry.Register<GameMessageUI>("Game.UI.Messages.GameMessageUI").Base<engine::Component>();
}

}  // namespace bw::MessagesTypes
