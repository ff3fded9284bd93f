#pragma once

#include "engine/platform/ImageDecoder.h"

#include <memory>
#include <string_view>

// The pictures shipped in content/icons (drawn by tools/icons/make-icons): white shapes on clear ground.
namespace IconPictures {

// The picture "icons/<name>.png" under the content folder, or none when there is no such picture.
std::shared_ptr<const engine::DecodedImage> Load(std::string_view name);

} // namespace IconPictures
