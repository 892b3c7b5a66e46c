#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The cells of a remote table whose row 0 titles sections of columns ("enter", "creation", ...): a
// section runs from the first column titled with its name on, while the titles are its name or blank.
struct TableSection {
    size_t begin = 0;
    size_t end = 0;

    // The section's columns among the first `columns` titles; an empty section when no title names it.
    static TableSection Find(const std::vector<std::string>& titles, size_t columns, std::string_view name);
};

// A row's cell, empty past the row's end.
std::string_view TableCell(const std::vector<std::string>& row, size_t column);
// Empty or white space only.
bool IsBlankCell(std::string_view text);

}  // namespace bw
