#pragma once

#include <string>
#include <typeinfo>

namespace bw {

class StatExtensions {
public:
    // The default id of a custom controller: the short name of its own kind ("StatBestIncome").
    static std::string GenerateDefaultId(const std::type_info& kind);
};

}  // namespace bw
