#pragma once

#include <string>

namespace bw {

// One paid ad impression as the ad networks report it.
struct ImpressionData {
    std::string adUnitFormat;
    std::string networkName;
    double revenue = 0;
    std::string currency;
    std::string title;
    std::string fullJson;
};

}  // namespace bw
