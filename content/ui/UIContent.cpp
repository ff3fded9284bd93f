#include "content/ui/UIContent.h"

#include "content/ui/InventoryPrefabs.h"
#include "content/ui/UIPrefabs.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteRegistry.h"

namespace {

void RegisterSprite(const char* name, engine::SpriteShape shape, engine::Color color, const char* glyph,
                    engine::Vector2 size) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape = shape;
    sprite.color = color;
    sprite.glyph = glyph;
    sprite.glyphColor = {0.23f, 0.16f, 0.10f, 1};
    sprite.size = size;
    engine::SpriteRegistry::Register(sprite);
}

} // namespace

void InstallUIContent() {
    RegisterSprite("UI/redPoint", engine::SpriteShape::Circle, {0.91f, 0.20f, 0.16f, 1}, "", {44, 44});
    RegisterSprite("UI/loading", engine::SpriteShape::Circle, {1, 1, 1, 1}, "↻", {120, 120});
    engine::Resources::Register("UI/toast", UIPrefabs::BuildToast);
    engine::Resources::Register("UIPanel/PopUpPanel", UIPrefabs::BuildPopUpPanel);
    engine::Resources::Register("UIPanel/DescriptionPanel", UIPrefabs::BuildDescriptionPanel);
    engine::Resources::Register("UIPanel/DialogPanel", UIPrefabs::BuildDialogPanel);
    engine::Resources::Register("UIPanel/KeepOutPanel", UIPrefabs::BuildKeepOutPanel);
    engine::Resources::Register("UIPanel/NotNetworkPanel", UIPrefabs::BuildNotNetworkPanel);
    engine::Resources::Register("UIPanel/CoreSystemPanel", UIPrefabs::BuildCoreSystemPanel);
    InventoryPrefabs::RegisterSprites();
    engine::Resources::Register("UI/item", [] { return InventoryPrefabs::BuildItemSlot(); });
    engine::Resources::Register("UIPanel/KnapsackPanel", InventoryPrefabs::BuildKnapsackPanel);
    engine::Resources::Register("UIPanel/MakePanel", InventoryPrefabs::BuildMakePanel);
    engine::Resources::Register("UIPanel/SeparatePanel", InventoryPrefabs::BuildSeparatePanel);
    engine::Resources::Register("UIPanel/DebugPanel", InventoryPrefabs::BuildDebugPanel);
}
