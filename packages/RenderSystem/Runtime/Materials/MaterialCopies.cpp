/*
 * Makes blank materials, overwrites them with an original's properties and shader, and clears
 * their textures, for pools that reuse material copies.
 */
#include "RenderSystem/Runtime/Materials/MaterialCopies.h"

#include "Base/Objects/Lifetime.h"
#include "RenderSystem/Runtime/Shaders/PmrShader.h"

namespace Palomir
{

Ref<Material> MaterialCopies::MakeBlank()
{
    return New<Material>(PmrShader::FindShader(PmrShader::DefaultShaderName));
}

void MaterialCopies::CopyInto(Material& spare, const Material& original)
{
    spare.CopyPropertiesFrom(original);
    spare.shader = original.shader;
}

void MaterialCopies::StripTextures(Material& material)
{
    // One list serves all calls, so the ids must not be kept past this loop.
    std::vector<int>& textureIds = Immortal<std::vector<int>, MaterialCopies>();
    material.GetTexturePropertyIds(textureIds);
    for (const int id : textureIds)
    {
        material.SetTexture(id, nullptr);
    }
}

} // namespace Palomir
