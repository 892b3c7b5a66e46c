/*
 * Takes a row's pictures from its linked record.
 */
#include "data/profiles/ProfileInfo.h"

namespace bw {
namespace {

// Must outlive every caller, since the getters return references to it.
const std::string None;

}  // namespace

const std::string& ProfileInfo::Icon() const {
    return common ? common->Icon() : None;
}

const std::string& ProfileInfo::Avatar() const {
    return common ? common->Avatar() : None;
}

}  // namespace bw
