#pragma once

union SDL_Event;

namespace engine {

// Feeds one SDL event into Input (desktop backend): keys, mouse buttons, motion and wheel, fingers and
// typed text. SDL's top-left pixel origin becomes Input's bottom-left one; finger positions are scaled
// from SDL's 0..1 range to the screen. Returns whether the event was an input event.
bool FeedSdlEvent(const SDL_Event& event);

} // namespace engine
