#pragma once

namespace bw::engine {

// Where content sits in its rectangle: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 for the column and for the row (0 at the top).
inline float AnchorColumn(TextAnchor a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
inline float AnchorRow(TextAnchor a) {
    return (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace bw::engine
