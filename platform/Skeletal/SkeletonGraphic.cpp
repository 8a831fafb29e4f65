/*
 * Gives a canvas graphic its tracks, advances them by scaled frame time, and picks its default
 * material from the atlas.
 */
#include "Skeletal/SkeletonGraphic.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

PMR_REFLECT(SkeletonGraphic, Graphic)
{
    PMR_FIELD(skeletonDataAsset);
    PMR_FIELD(startingAnimation);
    PMR_FIELD(startingLoop);
    PMR_FIELD(timeScale);
}

void SkeletonGraphic::Initialize(bool overwrite)
{
    if (m_Tracks && !overwrite)
    {
        return;
    }
    m_Tracks = skeletonDataAsset ? New<SkeletonTracks>(skeletonDataAsset) : nullptr;
    if (m_Tracks && !startingAnimation.empty())
    {
        m_Tracks->SetAnimation(0, startingAnimation, startingLoop);
    }
    SetAllDirty();
}

const Ref<SkeletonTracks>& SkeletonGraphic::animationState()
{
    // Tracks made from another data asset count as outdated. Assigning a new asset therefore leads
    // to new tracks on the next call, and clearing it drops them; Initialize(false) alone would
    // keep the old ones.
    if (!m_Tracks || m_Tracks->data() != skeletonDataAsset)
    {
        Initialize(true);
    }
    return m_Tracks;
}

Ref<Material> SkeletonGraphic::defaultMaterial() const
{
    // Only the first atlas is considered. If it or its first material is missing, the base
    // graphic's material is used.
    if (skeletonDataAsset && !skeletonDataAsset->atlasAssets.empty() && skeletonDataAsset->atlasAssets.front())
    {
        if (Ref<Material> page = skeletonDataAsset->atlasAssets.front()->primaryMaterial())
        {
            return page;
        }
    }
    return Graphic::defaultMaterial();
}

void SkeletonGraphic::Update()
{
    if (m_Tracks)
    {
        m_Tracks->Update(Time::deltaTime() * timeScale);
    }
}

} // namespace Engine
