#pragma once
// One character as a sign's dots: a cell as wide as the character's advance
// and as high as its font, each dot lit or not.

#include <cstdint>
#include <vector>

namespace yoruka::signs {

struct DotGlyph
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dots; // row by row, 1 = lit

    DotGlyph() = default;
    DotGlyph(int w, int h) : width(w), height(h), dots(std::size_t(w) * std::size_t(h), 0) {}

    bool lit(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height
               && dots[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    void light(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            dots[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
    }
    int litCount() const;
    bool operator==(const DotGlyph &) const = default;
};

} // namespace yoruka::signs
