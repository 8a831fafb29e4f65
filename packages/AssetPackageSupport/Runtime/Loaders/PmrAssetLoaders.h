#pragma once

#include "AssetPackageSupport/Runtime/Loaders/AssetRefLoader.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/SceneObject.h"
#include "Skeletal/SkeletonDataAsset.h"

namespace Palomir
{

/// The pooled loader of templates. It and those below are used as `AssetRefLoader` is.
class PmrSceneObjectLoader final : public PooledAssetLoader<PmrSceneObjectLoader, SceneObject>
{
};

class PmrMaterialLoader final : public PooledAssetLoader<PmrMaterialLoader, Material>
{
};

class PmrSpriteLoader final : public PooledAssetLoader<PmrSpriteLoader, Sprite>
{
};

class PmrTextureLoader final : public PooledAssetLoader<PmrTextureLoader, Texture>
{
};

class PmrSkeletonDataAssetLoader final : public PooledAssetLoader<PmrSkeletonDataAssetLoader, SkeletonDataAsset>
{
};

class PmrAudioClipLoader final : public PooledAssetLoader<PmrAudioClipLoader, AudioClip>
{
public:
    /// The loaded clip; empty before the first load has succeeded.
    Ref<AudioClip> GetAudioClip();

    void Recycle() override;

protected:
    void Deliver(const Ref<AssetHandle>& handle) override;

private:
    Ref<AudioClip> m_audioClip;
};

} // namespace Palomir
