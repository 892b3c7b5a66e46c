/*
 * Finds a titled section's column range and reads cells without running past a short row. Ranges
 * are half open, so end is one past the last column, and 0, 0 means that no title matched.
 */
#include "data/TableSections.h"

#include <algorithm>
#include <cctype>

namespace bw {

std::string_view TableCell(const std::vector<std::string>& row, size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

bool IsBlankCell(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

TableSection TableSection::Find(const std::vector<std::string>& titles, size_t columns,
                                std::string_view name) {
    for (size_t column = 0; column < columns; ++column) {
        if (TableCell(titles, column) != name) continue;
        // With four titles "", "enter", "", "exit", the name "enter" gives begin 1 and end 3.
        size_t end = column + 1;
        while (end < columns && (TableCell(titles, end) == name || IsBlankCell(TableCell(titles, end))))
            ++end;
        return {column, end};
    }
    return {};
}

}  // namespace bw
