#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::EventsScreensTypes {

// The HUD's real events with their entries, the event-ended screen and the new building and new talent
// pop-ups with their offers, under the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::EventsScreensTypes
