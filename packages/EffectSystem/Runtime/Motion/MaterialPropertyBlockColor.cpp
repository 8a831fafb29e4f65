/*
 * Keeps used colour-fade records and property blocks on two free lists, so that effects can take
 * one and give it back instead of making a new one each time. Taking pops the object returned
 * last, or makes one when the list is empty; recycling resets the object and pushes it back unless
 * 128 already wait. A record does its colour writes through a block that the caller passes in,
 * which may come from the pool here.
 */
#include "EffectSystem/Runtime/Motion/MaterialPropertyBlockColor.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Palomir::EffectSystem
{

namespace
{

constexpr std::size_t k_MaxPooled = 128;

struct ColorRecords
{
    std::vector<Ref<MaterialPropertyBlockColor>> free;
};

struct Blocks
{
    std::vector<Ref<MaterialPropertyBlock>> free;
    Ref<MaterialPropertyBlock> scratch;
};

Blocks& SharedBlocks()
{
    return Immortal<Blocks, MaterialPropertyBlockUtlis>();
}

} // namespace

Ref<MaterialPropertyBlockColor> MaterialPropertyBlockColor::Get()
{
    std::vector<Ref<MaterialPropertyBlockColor>>& free = Immortal<ColorRecords, MaterialPropertyBlockColor>().free;
    if (free.empty())
    {
        return New<MaterialPropertyBlockColor>();
    }
    Ref<MaterialPropertyBlockColor> record = std::move(free.back());
    free.pop_back();
    return record;
}

// The caller must let go of the record, since a later `Get` hands out the same object. With 128
// waiting, the record is still reset but not kept.
void MaterialPropertyBlockColor::Recycle(const Ref<MaterialPropertyBlockColor>& record)
{
    if (!record)
    {
        return;
    }
    record->OnRecyele();
    std::vector<Ref<MaterialPropertyBlockColor>>& free = Immortal<ColorRecords, MaterialPropertyBlockColor>().free;
    if (free.size() < k_MaxPooled)
    {
        free.push_back(record);
    }
}

// Both colours stay, so a reused record carries those of its last fade until they are set.
void MaterialPropertyBlockColor::OnRecyele()
{
    renderer = nullptr;
    nameId = 0;
}

bool MaterialPropertyBlockColor::SetColor(MaterialPropertyBlock& mpb, Color color)
{
    if (nameId == 0)
    {
        return false;
    }
    // A lost renderer also zeroes the id, so later calls stop at the first check.
    if (!renderer)
    {
        nameId = 0;
        return false;
    }
    const Ref<MaterialPropertyBlock> block(&mpb);
    // Reading the renderer's block first keeps its other properties when the block is written
    // back.
    renderer->GetPropertyBlock(block);
    mpb.SetColor(nameId, color);
    renderer->SetPropertyBlock(block);
    return true;
}

// A `t` of 1.5 gives `endColor` and one of -0.2 gives `startColor`.
bool MaterialPropertyBlockColor::SetLerpColor(MaterialPropertyBlock& mpb, float t)
{
    return SetColor(mpb, Color::Lerp(startColor, endColor, Maths::Clamp01(t)));
}

void MaterialPropertyBlockUtlis::Initialize()
{
    if (!SharedBlocks().scratch)
    {
        SharedBlocks().scratch = New<MaterialPropertyBlock>();
    }
}

// Every caller gets this one block, so it must not go to `Recycle`, which would let the pool hand
// it out as well.
const Ref<MaterialPropertyBlock>& MaterialPropertyBlockUtlis::emptyMaterialPropertyBlock()
{
    Initialize();
    return SharedBlocks().scratch;
}

Ref<MaterialPropertyBlock> MaterialPropertyBlockUtlis::GetFromPool()
{
    std::vector<Ref<MaterialPropertyBlock>>& free = SharedBlocks().free;
    if (free.empty())
    {
        return New<MaterialPropertyBlock>();
    }
    Ref<MaterialPropertyBlock> block = std::move(free.back());
    free.pop_back();
    return block;
}

void MaterialPropertyBlockUtlis::Recycle(const Ref<MaterialPropertyBlock>& block)
{
    if (!block)
    {
        return;
    }
    block->Clear();
    std::vector<Ref<MaterialPropertyBlock>>& free = SharedBlocks().free;
    if (free.size() < k_MaxPooled)
    {
        free.push_back(block);
    }
}

int MaterialPropertyBlockUtlis::pooledCount()
{
    return static_cast<int>(SharedBlocks().free.size());
}

} // namespace Palomir::EffectSystem
