/*
 * Turns marked-up text into runs that each have one colour and weight, or name a sprite. The
 * parser walks the text, hands whatever stands between angle brackets to Tag, and appends the rest
 * to the current run. Open colours, styles and the bold depth are parser state, which nested style
 * texts share, so a style's opening text can change the formatting of what follows it.
 */
#include "engine/ui/RichTextParser.h"

#include <map>

namespace bw::engine {
namespace {

std::string Unquote(std::string_view v) {
    // Strips one matching pair; a lone or unmatched quote stays in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

// "sprite tint=1 name=X" -> {"sprite": "", "tint": "1", "name": "X"}; "color=#FFF" -> {"color": "#FFF"}.
std::map<std::string, std::string> Attributes(std::string_view tag) {
    std::map<std::string, std::string> result;
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] == ' ') ++i;
        const size_t keyStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
        std::string key(tag.substr(keyStart, i - keyStart));
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            const size_t valueStart = i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                // A quoted value may contain spaces; without a closing quote it runs to the end of
                // the tag.
                const char quote = tag[i++];
                while (i < tag.size() && tag[i] != quote) ++i;
                if (i < tag.size()) ++i;
            } else {
                while (i < tag.size() && tag[i] != ' ') ++i;
            }
            value = Unquote(tag.substr(valueStart, i - valueStart));
        }
        // A repeated key keeps its last value, and a value without a key is dropped.
        if (!key.empty()) result[key] = value;
    }
    return result;
}

class Parser {
public:
    explicit Parser(const TextStyleSheet* styles) : styles(styles) {}

    void Run(std::string_view text, int depth = 0) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i);
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1), depth)) {
                    i = close + 1;
                    continue;
                }
            }
            // After a refused tag just the '<' is taken as text and scanning goes on behind it. In
            // "1 < 2 <b>x" the first '<' stays literal and the later tag still works.
            Append(text.substr(i, 1));
            ++i;
        }
    }

    std::vector<TextRun> runs;

private:
    // False for a tag this parser does not know, which then stays in the text.
    bool Tag(std::string_view tag, int depth) {
        if (tag == "br" || tag == "br/") {
            Append("\n");
            return true;
        }
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") {
            // The guard keeps a stray closing tag from pushing the count to -1, which would cancel
            // the next opening one. Counting lets nested bold tags end one by one.
            if (bold > 0) --bold;
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag == "/style") {
            if (!openStyles.empty()) {
                // Copied and popped before it runs, because the closing text may itself change the
                // stack.
                const std::string closing = openStyles.back();
                openStyles.pop_back();
                if (depth < 8) Run(closing, depth + 1);
            }
            return true;
        }
        const auto attributes = Attributes(tag);
        // The prefix check matters because an attribute of this name can also stand inside another
        // tag.
        if (auto it = attributes.find("color"); it != attributes.end() && tag.starts_with("color")) {
            const auto color = Color::FromHex(it->second);
            // A colour that cannot be read leaves the tag visible in the text.
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (auto it = attributes.find("style"); it != attributes.end() && tag.starts_with("style")) {
            const TextStyleSheet::Style* style = styles ? styles->Find(it->second) : nullptr;
            // An unknown style, or a missing sheet, swallows the tag silently.
            if (!style) return true;
            // Pushed even when the depth limit skips the opening text, so the matching closing tag
            // finds its own entry.
            openStyles.push_back(style->closing);
            // A style that names itself must not recurse for ever.
            if (depth < 8) Run(style->opening, depth + 1);
            return true;
        }
        if (tag.starts_with("sprite ")) {
            auto name = attributes.find("name");
            if (name == attributes.end() || name->second.empty()) return false;
            auto tint = attributes.find("tint");
            TextRun run;
            run.sprite = name->second;
            run.spriteTint = tint != attributes.end() && tint->second == "1";
            run.color = CurrentColor();
            run.bold = bold > 0;
            // A sprite's run has no text but takes the colour and weight in force here.
            runs.push_back(std::move(run));
            return true;
        }
        return false;
    }

    std::optional<Color> CurrentColor() const {
        return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    }

    void Append(std::string_view piece) {
        const auto color = CurrentColor();
        const bool isBold = bold > 0;
        // Joins text of equal formatting. Run appends single bytes, so this also keeps a
        // multi-byte character together in one run; a sprite's run is never extended.
        if (!runs.empty() && runs.back().sprite.empty() && runs.back().color == color &&
            runs.back().bold == isBold) {
            runs.back().text.append(piece);
            return;
        }
        runs.push_back(TextRun{std::string(piece), color, isBold, {}, false});
    }

    const TextStyleSheet* styles;
    int bold = 0;
    std::vector<Color> colors;
    std::vector<std::string> openStyles;
};

}  // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view text, const TextStyleSheet* styles) {
    Parser parser(styles);
    parser.Run(text);
    // Moved explicitly, as a member of a local object would otherwise be copied. Tags still open
    // at the end are simply dropped.
    return std::move(parser.runs);
}

std::string RichTextParser::PlainText(const std::vector<TextRun>& runs) {
    std::string plain;
    // Sprites add nothing here, since their runs have empty text; line breaks from tags are
    // included.
    for (const auto& run : runs) plain += run.text;
    return plain;
}

}  // namespace bw::engine
