/*
 * Reads the switch for all events from a remote JSON text. The stored value is replaced only after
 * the text has been checked, parsed and read, and standard exceptions on the way are logged
 * instead of reaching the caller.
 */
#include "data/real_events/RemoteEventInfo.h"

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {

void RemoteEventInfo::OnData(const std::string& data) {
    using Json = nlohmann::json;
    if (JsonMember::IsBlank(data)) return;
    const std::string context = AssetPath().empty() ? Key() : AssetPath();
    try {
        // The limits are checked before the parser sees the text, and inside the try so that a
        // refusal is logged like a parse error.
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + Key());
        const Json document = Json::parse(data);
        const Json* section = JsonMember::Find(document, "GeneralEventsParameters");
        if (!section || !section->is_object()) {
            engine::Log::Warning("The remote value of " + Key() +
                                     " has no \"GeneralEventsParameters\" object: the events' switch stays",
                                 context);
            return;
        }
        bw::GeneralEventsParameters read;
        // A section without this member reads as false and turns the switch off, whereas a missing
        // section keeps the old value.
        read.SetEnabledAllEvents(JsonMember::Bool(*section, "IsEnabledAllEvents", false));
        generalEventsParameters = read;
    } catch (const std::exception& error) {
        engine::Log::Error("The remote value of " + Key() + " cannot be read (" + error.what() +
                               "): the events' switch stays",
                           context);
    }
}

}  // namespace bw
