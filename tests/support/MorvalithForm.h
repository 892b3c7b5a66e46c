#pragma once

#include <string>

#include "engine/net/HttpRequest.h"
#include "sdk/analytics/MorvalithAnalitycs.h"

namespace bw::test {

// A form the analytics peer accepts: one event of the protocol with `properties` and its hash.
inline engine::HttpRequest::FormFields MorvalithForm(
    const std::string& properties, const std::string& euid = "0123abcd-0000-4000-8000-00000000beef") {
    MorvalithEvent event;
    event.euid = euid;
    event.event_name = "test";
    event.event_time = event.event_upload_time = 1767000000;
    event.event_properties = properties;
    return {{"event", event.ToJson()}, {"hash", MorvalithAnalitycs::Hash(event.event_upload_time, euid)}};
}

}  // namespace bw::test
