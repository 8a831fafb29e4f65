/*
 * Puts a texture on the shared material of the renderer found in `Awake`, either at once from a
 * sprite-material entry or later, when an asynchronous load completes. Both ways end in
 * `SetTexture`, which does nothing without a renderer or a material. `m_TextureHandle` keeps the
 * latest load until the next one or the component's end.
 */
#include "GUI/Runtime/Sprites/PmrMeshRendererTexture.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrMeshRendererTexture, Behaviour)
{
    PMR_FIELD(m_SpriteMaterialConfig);
    PMR_FIELD(textureKey);
}

void PmrMeshRendererTexture::Awake()
{
    m_MeshRenderer = GetComponent<MeshRenderer>();
}

void PmrMeshRendererTexture::OnDestroy()
{
    ReleaseTexture();
}

void PmrMeshRendererTexture::SetSpriteMaterial(std::string_view name)
{
    if (!m_SpriteMaterialConfig)
    {
        return;
    }
    if (const PmrSpriteMaterialData* entry = m_SpriteMaterialConfig->GetSpriteMaterialData(name))
    {
        // An entry without a sprite passes a null texture on, so it does not leave the earlier
        // texture alone as an unknown name does.
        SetTexture(entry->sprite ? entry->sprite->texture : nullptr);
    }
}

void PmrMeshRendererTexture::SetSpriteMaterial(int index)
{
    // The config is tested first because the size is read through it. An index outside the entries
    // is ignored here, whereas `PmrSpriteMaterial::Apply` raises for it.
    if (!m_SpriteMaterialConfig || index < 0 ||
        static_cast<std::size_t>(index) >= m_SpriteMaterialConfig->spriteMaterials().size())
    {
        return;
    }
    const PmrSpriteMaterialData& entry = m_SpriteMaterialConfig->spriteMaterials()[static_cast<std::size_t>(index)];
    SetTexture(entry.sprite ? entry.sprite->texture : nullptr);
}

void PmrMeshRendererTexture::LoadTexture(std::string assetPath)
{
    // The earlier handle has to go first: the assignment below overwrites the member through which
    // it is disposed of.
    ReleaseTexture();
    m_TextureHandle = AssetPackageInterface::LoadAssetAsync<Texture>(std::move(assetPath), 0);
    m_TextureHandle->callbackOnlyOnce = true;
    m_TextureHandle->OnCompleted(Bind(this, &PmrMeshRendererTexture::OnTextureLoaded));
}

void PmrMeshRendererTexture::OnTextureLoaded(const Ref<AssetHandle>& handle)
{
    SetTexture(handle->GetAssetObject<Texture>());
}

void PmrMeshRendererTexture::SetTexture(const Ref<Texture>& texture) const
{
    if (!m_MeshRenderer)
    {
        return;
    }
    if (const Ref<Material> shared = m_MeshRenderer->sharedMaterial())
    {
        shared->SetTexture(textureKey, texture);
    }
}

void PmrMeshRendererTexture::ReleaseTexture()
{
    // The member is emptied before `Dispose`, so a second call finds nothing and a handle is
    // disposed of once.
    if (const Ref<AssetHandle> handle = std::exchange(m_TextureHandle, nullptr))
    {
        handle->Dispose();
    }
}

} // namespace Palomir
