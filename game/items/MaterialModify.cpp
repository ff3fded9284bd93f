#include "game/items/MaterialModify.h"

#include "engine/render/StandardShader.h"
#include "engine/ui/Material.h"

void MaterialModify::SetMaterialRenderingMode(engine::Material& material, int renderingMode) {
    if (renderingMode < Opaque || renderingMode > Transparent) {
        material.SetInt("_Mode", renderingMode);
        return;
    }
    engine::StandardShader::SetRenderingMode(material, static_cast<engine::RenderingMode>(renderingMode));
    // Opaque gets the geometry queue by number rather than "the shader's own".
    if (renderingMode == Opaque) material.renderQueue = engine::StandardShader::kGeometryQueue;
}
