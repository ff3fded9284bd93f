/*
 * Puts one sprite back on all remembered selection frames, skipping empty handles, then forgets
 * them.
 */
#include "game/ui/KnapsackListGroup.h"

#include "engine/ui/Image.h"

void KnapsackListGroup::CloseCheckedImages(const std::shared_ptr<const engine::Sprite>& sprite) {
    for (const auto& frame : checkedImageList)
        if (frame) frame->sprite = sprite;
    checkedImageList.clear();
}
