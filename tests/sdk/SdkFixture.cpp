/*
 * Serializes an object of properties to text through bw::Json.
 */
#include "sdk/SdkFixture.h"

#include "sdk/Json.h"

namespace bw::test {

std::string RecordingRouter::Json(const JsonObject& p) {
    return bw::Json::Serialize(p);
}

}  // namespace bw::test
