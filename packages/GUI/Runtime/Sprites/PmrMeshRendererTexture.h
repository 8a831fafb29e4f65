#pragma once

#include "AssetPackage/Handles.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

namespace Palomir
{

/// Puts the texture of a sprite-material entry, or a loaded texture, into one texture slot of its mesh renderer's
/// shared material, so every renderer sharing that material changes. The loaded texture is held until the next load
/// or the component's end.
class PmrMeshRendererTexture : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<PmrSpriteMaterial> spriteMaterialConfig() const { return m_SpriteMaterialConfig; }
    void setSpriteMaterialConfig(Ref<PmrSpriteMaterial> config) { m_SpriteMaterialConfig = std::move(config); }

    std::string textureKey = "_MainTex";

    /// The entry of that name gives its sprite's texture; none of that name does nothing.
    void SetSpriteMaterial(std::string_view name);
    /// The same for the entry at `index`, when there is one.
    void SetSpriteMaterial(int index);
    /// Loads the texture from the default package; when it arrives, a texture goes into the slot and anything else
    /// empties it.
    void LoadTexture(std::string assetPath);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTexture(const Ref<Texture>& texture) const;
    void OnTextureLoaded(const Ref<AssetHandle>& handle);
    void ReleaseTexture();

    Ref<PmrSpriteMaterial> m_SpriteMaterialConfig;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<AssetHandle> m_TextureHandle;
};

} // namespace Palomir
