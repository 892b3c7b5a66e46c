#pragma once

#include <map>
#include <string>

namespace bw::engine {

// Named styles for rich text: <style=Name> stands for the style's opening tags, </style> for its closing
// tags, so a style is written in the same tags as the text itself ("<b><color=#FFCC00>", "</color></b>").
class TextStyleSheet {
public:
    struct Style {
        std::string opening;
        std::string closing;
    };

    void Add(const std::string& name, std::string opening, std::string closing) {
        styles[name] = Style{std::move(opening), std::move(closing)};
    }
    const Style* Find(const std::string& name) const {
        auto it = styles.find(name);
        return it == styles.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Style> styles;
};

}  // namespace bw::engine
