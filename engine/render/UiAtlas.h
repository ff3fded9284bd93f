#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A place in the atlas, in pixels of its page.
struct AtlasRegion {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pages of RGBA pixels that UI pictures (generated sprites, glyphs) are packed into on shelves, so the
// whole UI draws from a few textures. Page 0 starts with a white square for plain colours.
class UiAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Page {
        std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kPageSize * kPageSize * 4, 0);
        unsigned version = 1; // bumped on every change
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };

    UiAtlas();

    // Copies width x height RGBA pixels (rows from the top) in; pictures larger than a page are refused
    // with an empty region.
    AtlasRegion Add(int width, int height, const std::uint8_t* rgba);
    AtlasRegion White() const { return white; }
    const std::vector<Page>& Pages() const { return pages; }

private:
    std::vector<Page> pages;
    AtlasRegion white;
};

} // namespace engine
