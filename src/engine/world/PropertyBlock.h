#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace bw::engine {

// Values kept with one renderer that override those of its materials without changing the shared
// materials: floats and colours by key.
class PropertyBlock {
public:
    void SetFloat(std::string key, float value) { floats.insert_or_assign(std::move(key), value); }
    void SetColor(std::string key, Color value) { colors.insert_or_assign(std::move(key), value); }
    std::optional<float> FindFloat(std::string_view key) const {
        auto found = floats.find(key);
        return found == floats.end() ? std::nullopt : std::optional<float>(found->second);
    }
    std::optional<Color> FindColor(std::string_view key) const {
        auto found = colors.find(key);
        return found == colors.end() ? std::nullopt : std::optional<Color>(found->second);
    }
    bool IsEmpty() const { return floats.empty() && colors.empty(); }
    void Clear() {
        floats.clear();
        colors.clear();
    }

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace bw::engine
