#pragma once

#include <tuple>

namespace bw::engine {

// Fields of a component that are set directly and read by a later pass (the layout's, a mesh build), as
// last seen: Take tells whether they changed since then and keeps them. A fresh watch has seen nothing, so
// its first Take reports a change.
template <class... Fields>
class LayoutWatch {
public:
    bool Take(const Fields&... now) {
        std::tuple<Fields...> current(now...);
        if (seen && current == last) return false;
        last = std::move(current);
        seen = true;
        return true;
    }

private:
    std::tuple<Fields...> last;
    bool seen = false;
};

}  // namespace bw::engine
