#pragma once

#include <cstddef>
#include <string_view>

namespace bw::engine {

// The size and nesting bounds of one reader of outside input, checked before anything recursive (a parser,
// a validator, a tree walk) touches the input, so that a hostile document is refused with a clear message
// instead of exhausting the stack or the memory. Every reader of saved files, replies and content files
// takes its bounds from here and calls a check first; a failed check throws InputLimitError naming the
// source (a file or a peer).
struct InputLimits {
    std::size_t maxBytes = 0;
    int maxDepth = 0;

    // Saved slot files: shallow records of a player's state.
    static constexpr InputLimits SavedSlot() { return {16u << 20, 64}; }
    // Replies of the web services (remote configuration, remote tables, the time server).
    static constexpr InputLimits RemoteReply() { return {8u << 20, 64}; }
    // Content files: scenes, templates and behaviour graphs nest deeper than saved records.
    static constexpr InputLimits Content() { return {64u << 20, 512}; }

    void CheckSize(std::size_t size, std::string_view source) const;
    // A nesting level about to be entered (1 for the outermost object).
    void CheckDepth(int depth, std::string_view source) const;
    // The size of a JSON text and the depth of its arrays and objects, by one scan without recursion.
    // Brackets inside strings do not count; the text need not be valid JSON (the parser judges that).
    void CheckJsonText(std::string_view text, std::string_view source) const;
};

}  // namespace bw::engine
