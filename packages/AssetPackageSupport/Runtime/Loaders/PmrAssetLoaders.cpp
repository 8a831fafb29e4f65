/*
 * Looks the clip up in the loaded handle on first request and keeps it until a new delivery or
 * `Recycle` clears it.
 */
#include "AssetPackageSupport/Runtime/Loaders/PmrAssetLoaders.h"

namespace Palomir
{

Ref<AudioClip> PmrAudioClipLoader::GetAudioClip()
{
    if (!m_audioClip && m_RefHandle)
    {
        m_audioClip = m_RefHandle->GetAssetObject<AudioClip>();
    }
    return m_audioClip;
}

void PmrAudioClipLoader::Recycle()
{
    m_audioClip = nullptr;
    PooledAssetLoader::Recycle();
}

void PmrAudioClipLoader::Deliver(const Ref<AssetHandle>& handle)
{
    // Must precede the base call, whose callback may already ask for the new clip.
    m_audioClip = nullptr;
    PooledAssetLoader::Deliver(handle);
}

} // namespace Palomir
