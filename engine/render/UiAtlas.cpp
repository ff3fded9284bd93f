/*
 * Packs pictures left to right on shelves of the last page, opening a new shelf or page when one
 * doesn't fit, and raises the page's version after a copy. The constructor places the white square
 * before any other picture.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 1;
}

UiAtlas::UiAtlas() {
    std::vector<std::uint8_t> whitePixels(4 * 4 * 4, 255);
    white = Add(4, 4, whitePixels.data());
    // Sample the middle of the square so that filtering never reaches its edge.
    white.x += 1;
    white.y += 1;
    white.width = 2;
    white.height = 2;
}

AtlasRegion UiAtlas::Add(int width, int height, const std::uint8_t* rgba) {
    // The padding counts too, so the longest side accepted is 1023. A refusal shows as a region of
    // width 0.
    if (width <= 0 || height <= 0 || width + kPadding > kPageSize || height + kPadding > kPageSize) return {};
    if (pages.empty()) pages.emplace_back();
    Page* page = &pages.back();
    if (page->shelfX + width + kPadding > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    if (page->shelfY + height + kPadding > kPageSize) {
        pages.emplace_back();
        page = &pages.back();
    }
    AtlasRegion region{static_cast<int>(pages.size() - 1), page->shelfX, page->shelfY, width, height};
    for (int row = 0; row < height; ++row)
        std::memcpy(&page->pixels[(static_cast<size_t>(region.y + row) * kPageSize + region.x) * 4],
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    // After the 4-pixel white square the next picture starts at x = 5, leaving a one-pixel gap.
    page->shelfX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height + kPadding);
    ++page->version;
    return region;
}

} // namespace engine
