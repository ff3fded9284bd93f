#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

// Keeps one selection highlight across the several slot lists of a screen: the frames showing the
// checked sprite, whichever list they belong to.
class KnapsackListGroup : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Image>> checkedImageList;

    // Gives every listed frame the sprite and empties the list.
    void CloseCheckedImages(const std::shared_ptr<const engine::Sprite>& sprite);
};
