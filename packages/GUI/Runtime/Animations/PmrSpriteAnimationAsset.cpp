/*
 * Prepares frame animations for images and finds colour variants by name. In `Play` an asset hands
 * its material to the image, after seeing to it that the tables of frame rectangles have been
 * written; in `Initialize` a sprite-mode asset takes the frame pivots from its sprites. Both paths
 * end in `WriteTables`, and two separate flags on the asset keep each path from repeating its
 * work. The variant lookup is likewise built once and then kept.
 */
#include "GUI/Runtime/Animations/PmrSpriteAnimationAsset.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"

namespace Palomir
{

PMR_REFLECT(PmrSpriteFrame)
{
    PMR_FIELD(deltaTime);
    PMR_FIELD(sprite);
    PMR_FIELD(pivot);
}

PMR_REFLECT_ENUM(PmrSpriteAnimationAsset::RenderMode, SpriteMode, MaterialMode);
PMR_REFLECT_ENUM(PmrSpriteAnimationAsset::FillMode, None, PingPong, StayFirstFrame, StayLastFrame);

PMR_REFLECT(PmrSpriteAnimationAsset, Asset)
{
    PMR_FIELD(loop);
    PMR_FIELD(richtext_fmt);
    PMR_FIELD(isSetNative);
    PMR_FIELD(position);
    PMR_FIELD(size);
    PMR_FIELD(spriteFrames);
    PMR_FIELD(renderMode);
    PMR_FIELD(material);
    PMR_FIELD(spriteFrameOffsetScale);
    PMR_FIELD(pivot);
    PMR_FIELD(fillMode);
    PMR_FIELD(fillModeValue);
    PMR_FIELD(sizeClipInPixel);
    PMR_FIELD(duration);
    PMR_FIELD(layer2SpriteNamePrefix);
    PMR_FIELD(supportLayer2);
    PMR_FIELD(layer2Duration);
    PMR_FIELD(appendEmptyFrameCount);
    PMR_FIELD(layer2FramePerSecond);
    PMR_FIELD(spriteFrameOffsetScaleLayer2);
}

PMR_REFLECT(SpriteAnimationColorVarientConfigData)
{
    PMR_FIELD(varientAnimationName);
    PMR_FIELD(sourceAnimationName);
    PMR_FIELD(color);
}

PMR_REFLECT(PmrSpriteAnimationColorVarientConfig, Asset)
{
    PMR_FIELD(m_SpriteAnimationColorConfig);
}

void PmrSpriteAnimationAsset::Play(const Ref<Image>& image)
{
    if (!image)
    {
        return;
    }
    // Tested before anything changes, so the image keeps its sprite and material when there are no
    // frame rectangles.
    if (spriteFrameOffsetScale.empty())
    {
        PmrDebug::LogErrorFormat("error SpriteAnimation {0}", image->name());
        return;
    }
    InitializeMaterial();
    image->sprite = nullptr;
    image->setOverrideSprite(nullptr);
    image->setMaterial(material);
    if (isSetNative)
    {
        image->rectTransform()->sizeDelta = size;
        image->SetVerticesDirty();
    }
}

void PmrSpriteAnimationAsset::InitializeMaterial()
{
    if (!m_InitializeMaterial)
    {
        // The flag lives on the asset, so several images share one write. Rectangles changed later
        // reach the material through `ForceInitialize`, which ignores the flag.
        m_InitializeMaterial = true;
        WriteTables();
    }
}

void PmrSpriteAnimationAsset::Initialize()
{
    if (isInitialize)
    {
        return;
    }
    // Set in material mode too, where nothing else happens here: the tables wait for
    // `InitializeMaterial`.
    isInitialize = true;
    if (renderMode == RenderMode::SpriteMode)
    {
        ForceInitialize();
    }
}

void PmrSpriteAnimationAsset::ForceInitialize()
{
    for (PmrSpriteFrame& frame : spriteFrames)
    {
        if (frame.sprite)
        {
            // Sprites keep their pivot as a fraction of their rectangle already.
            frame.pivot = frame.sprite->pivot;
        }
    }
    WriteTables();
}

void PmrSpriteAnimationAsset::WriteTables() const
{
    if (!material)
    {
        return;
    }
    material->SetVectorArray(PmrShaderPropertyID::propID_Frames(), spriteFrameOffsetScale);
    if (supportLayer2)
    {
        material->SetVectorArray(PmrShaderPropertyID::propID_FramesLayer2(), spriteFrameOffsetScaleLayer2);
    }
}

const HashMap<std::string, SpriteAnimationColorVarientConfigData>&
PmrSpriteAnimationColorVarientConfig::spriteAnimationData()
{
    if (!m_Lookup)
    {
        // Filled apart from `m_Lookup`: if a repeated name stops the loop with an exception, the
        // member stays empty and the next call builds again. Entries added to the list after a
        // successful build are not found.
        HashMap<std::string, SpriteAnimationColorVarientConfigData> lookup;
        for (const SpriteAnimationColorVarientConfigData& entry : m_SpriteAnimationColorConfig)
        {
            lookup.Add(entry.varientAnimationName, entry);
        }
        m_Lookup = std::move(lookup);
    }
    return *m_Lookup;
}

} // namespace Palomir
