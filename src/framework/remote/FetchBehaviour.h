#pragma once

#include <span>
#include <string_view>

namespace bw {

// When a remote table fetches by itself. The development-build values behave like Manual.
enum class FetchBehaviour {
    Manual = 0,
    OnInitIfDevelopmentBuild = 1,
    OnInit = 2,
    WhenEnabledIfDevelopmentBuild = 3,
    WhenEnabled = 4,
};

// The names of the values in value order (Is::Enum reads them).
std::span<const std::string_view> EnumNames(FetchBehaviour);

}  // namespace bw
