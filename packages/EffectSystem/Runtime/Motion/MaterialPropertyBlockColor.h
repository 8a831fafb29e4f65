#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Engine
{
class Renderer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// A pooled record of one renderer's colour fade through its property block. An id of 0 marks it unusable, as it
/// becomes once its renderer is gone.
class MaterialPropertyBlockColor : public virtual Object
{
public:
    static Ref<MaterialPropertyBlockColor> Get();
    /// Forgets the renderer and id, and keeps the record when fewer than 128 wait.
    static void Recycle(const Ref<MaterialPropertyBlockColor>& record);
    void OnRecyele();

    /// Writes the colour through the renderer's block; false when the record is unusable or the renderer is gone.
    bool SetColor(MaterialPropertyBlock& mpb, Color color);
    bool SetLerpColor(MaterialPropertyBlock& mpb, float t);

    int nameId = 0;
    Color startColor;
    Color endColor;
    Ref<Renderer> renderer;
};

/// The shared property blocks of the effect components: a pool of at most 128 free blocks and one scratch block.
class MaterialPropertyBlockUtlis
{
public:
    /// Makes the scratch block; it is also made on first use.
    static void Initialize();
    static const Ref<MaterialPropertyBlock>& emptyMaterialPropertyBlock();

    static Ref<MaterialPropertyBlock> GetFromPool();
    /// Clears the block on its way back.
    static void Recycle(const Ref<MaterialPropertyBlock>& block);
    static int pooledCount();
};

} // namespace Palomir::EffectSystem
