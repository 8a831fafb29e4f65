#pragma once

#include "Engine/Rendering/Material.h"

namespace Palomir
{

/// The steps by which the pools of private material copies fill and empty their spares: a spare starts as a blank
/// material with the empty default shader, takes an original's values and shader when handed out, and gives its
/// textures up when it comes back, so that no spare keeps a texture loaded.
class MaterialCopies
{
public:
    /// A new material with `PmrShader::DefaultShaderName`'s shader.
    static Ref<Material> MakeBlank();
    /// Gives the spare the original's values and keywords, then its shader.
    static void CopyInto(Material& spare, const Material& original);
    /// Sets every texture property of the material to no texture.
    static void StripTextures(Material& material);
};

} // namespace Palomir
