#pragma once

#include "AssetPackageSupport/Runtime/Loaders/PmrAssetLoaders.h"
#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/Sprites/PmrColorMaterial.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "Tween/Tween.h"

namespace Palomir
{

/// An image that can be given an icon by name.
class IPmrImage : public virtual Object
{
public:
    virtual void SetIcon(std::string icon) = 0;
    virtual void SetColor(Color color) = 0;
    /// The component's own flag, not the image's.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual Ref<Image> targetImage() const = 0;
};

/// Shows in the image beside it an icon given by name, or a sprite given by asset path, loaded from the default
/// package through a pooled sprite loader. A load replaces the picture only when it succeeds; it can fade in, apply a
/// sprite-material entry and the sprite's pivot, and calls back when done. The loaded sprite is released with the
/// component, by `ForceClear` and by an empty icon.
class PmrImageLoader : public Behaviour, public IPmrImage
{
    PMR_DESCRIBED;

public:
    /// Resolves icon names in place of the asset-path lookup, when set.
    Func<std::string(const std::string&)> getIconAssetPath;

    bool isSetNativeSize = false;
    bool isOverridePivot = false;
    float fadeTime = 0.0f;          ///< Seconds to fade in; 0 or less shows the picture at once.
    Color fadeColor = Color::white; ///< Where the fade ends.
    bool fadeAlpha = false;         ///< Fades from transparent white rather than from opaque black.

    /// Shows the icon whose path the lookup gives for it under `iconPathTag`; the icon on show already does nothing,
    /// and an empty one clears the image.
    void SetIcon(std::string icon) override;
    void SetColor(Color color) override;
    bool enabled() const override { return Behaviour::enabled(); }
    void setEnabled(bool enabled) override { Behaviour::setEnabled(enabled); }
    Ref<Image> targetImage() const override { return m_Image; }
    /// Loads the sprite at the path; before the component starts it only keeps the path for then. An empty path
    /// hides the image and gives up a load in flight, but keeps the sprite held.
    virtual void SetSprite(std::string assetPath);
    void LoadSprtie(std::string assetPath) { SetSprite(std::move(assetPath)); }

    /// Applies an entry of the colour materials.
    void SetColor(std::string_view name, int colorIndex);
    void SetColor(int index, int colorIndex);
    /// Applies the sprite-material entry of that name now, as a finished load does.
    void SetSpriteMaterialConfig(std::string_view spriteName);

    /// Hides the image, releases what was loaded and forgets the icon, so that the same icon can be set again.
    void ForceClear();
    /// Stops the fade where it is and releases the loader's handles.
    void ReleaseLoaded();

    void EnableShaderEffect() {}
    void EnableShaderEffect(bool /*flag*/) {}
    void DisableShaderEffect() {}

    bool disablImageOnAwake() const { return m_DisablImageOnAwake; }
    void setDisablImageOnAwake(bool disable) { m_DisablImageOnAwake = disable; }
    const std::string& iconPathTag() const { return m_IconPathTag; }
    void setIconPathTag(std::string tag) { m_IconPathTag = std::move(tag); }
    Ref<PmrColorMaterial> colorMaterialConfig() const { return m_ColorMaterialConfig; }
    void setColorMaterialConfig(Ref<PmrColorMaterial> config) { m_ColorMaterialConfig = std::move(config); }
    void setLoadCompleteCallBack(Action<> callback) { m_LoadCompleteCallBack = std::move(callback); }
    /// The current icon; after a load, the loaded sprite's name.
    const std::string& iconName() const { return m_IconName; }
    bool wasLoaded() const { return m_WasLoaded; }
    /// The image's rectangle, looked up once.
    Ref<RectTransform> TargetImageRectTrans();
    /// Taken from its pool on first use.
    Ref<PmrSpriteLoader> runtimeImageLoader();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Hide() const;
    void OnSpriteLoaded(const Ref<AssetHandle>& handle, const Value& context);
    void FadeIn();
    Color imageColor() const { return m_Image->color; }
    void setImageColor(Color color) { m_Image->color = color; }

    Ref<Image> m_Image; ///< By default the one on the same object.
    bool m_DisablImageOnAwake = true;
    bool m_DisableImageBeforeLoad = false;
    std::string m_IconName;
    std::string m_IconPathTag;
    Action<> m_LoadCompleteCallBack;
    bool m_HasImageRectTransform = false;
    Ref<RectTransform> m_ImageRectTransform;
    Tween m_ColorTween;
    Ref<PmrSpriteMaterial> m_SpriteMaterialConfig;
    Ref<PmrColorMaterial> m_ColorMaterialConfig;
    bool m_WasLoaded = false;
    Ref<PmrSpriteLoader> m_RuntimeImageLoader;
    std::string m_AssetPathToLoad;
    std::string m_AssetGUIDToLoad; ///< Kept with the component; nothing reads it.
    bool m_HasStarted = false;
};

} // namespace Palomir
