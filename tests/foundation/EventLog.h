#pragma once

#include <string>
#include <vector>

#include "foundation/ValueText.h"

namespace bw::test {

// Records calls as lines, so that tests compare the order of events with a table.
class EventLog {
public:
    template <class... Parts>
    void Add(const std::string& name, const Parts&... parts) {
        std::string line = name;
        if constexpr (sizeof...(Parts) > 0) {
            line += "(";
            bool first = true;
            ((line += (first ? "" : ", ") + ValueText(parts), first = false), ...);
            line += ")";
        }
        lines.push_back(line);
    }
    std::vector<std::string> Take() {
        auto taken = std::move(lines);
        lines.clear();
        return taken;
    }
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

}  // namespace bw::test
