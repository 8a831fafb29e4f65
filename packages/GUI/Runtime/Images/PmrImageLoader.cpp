/*
 * Loads a sprite by icon name or asset path and shows it on an image. SetIcon turns the name into
 * a path and calls SetSprite, which hands it to a loader fetched on first use; the result arrives
 * in OnSpriteLoaded, where the image gets the sprite and, as configured, its material, fade, size
 * and pivot. A path given before Start is kept and loaded there. When the picture is cleared, Hide
 * takes the sprite off the image before ReleaseLoaded releases the handles.
 */
#include "GUI/Runtime/Images/PmrImageLoader.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Sprites/SpriteConfig.h"
#include "Tween/Tweens.h"

namespace Palomir
{

PMR_REFLECT(PmrImageLoader, Behaviour)
{
    PMR_FIELD(m_Image);
    PMR_FIELD(m_DisablImageOnAwake);
    PMR_FIELD(m_DisableImageBeforeLoad);
    PMR_FIELD(isSetNativeSize);
    PMR_FIELD(m_IconName);
    PMR_FIELD(m_IconPathTag);
    PMR_FIELD(isOverridePivot);
    PMR_FIELD(fadeTime);
    PMR_FIELD(fadeColor);
    PMR_FIELD(fadeAlpha);
    PMR_FIELD(m_SpriteMaterialConfig);
    PMR_FIELD(m_ColorMaterialConfig);
    PMR_FIELD(m_AssetGUIDToLoad);
}

void PmrImageLoader::Awake()
{
    if (!m_Image)
    {
        m_Image = GetComponent<Image>();
    }
    if (m_DisablImageOnAwake && !m_WasLoaded && m_Image)
    {
        m_Image->setEnabled(false);
    }
}

void PmrImageLoader::Start()
{
    // Set before SetSprite is called, which would otherwise only store the path again.
    m_HasStarted = true;
    if (!m_AssetPathToLoad.empty())
    {
        SetSprite(std::exchange(m_AssetPathToLoad, std::string()));
    }
}

void PmrImageLoader::OnDestroy()
{
    m_ColorTween.Kill();
    // Reads the member, not runtimeImageLoader(), which would fetch a loader just to recycle it.
    if (const Ref<PmrSpriteLoader> loader = std::exchange(m_RuntimeImageLoader, nullptr))
    {
        loader->Recycle();
    }
}

Ref<PmrSpriteLoader> PmrImageLoader::runtimeImageLoader()
{
    if (!m_RuntimeImageLoader)
    {
        m_RuntimeImageLoader = PmrSpriteLoader::Get();
        m_RuntimeImageLoader->onAssetLoaded = Bind(this, &PmrImageLoader::OnSpriteLoaded);
    }
    return m_RuntimeImageLoader;
}

void PmrImageLoader::SetIcon(std::string icon)
{
    // Asking for the current name again does nothing, so no load is repeated; ForceClear empties
    // the name and thereby lets the same icon load anew.
    if (icon == m_IconName)
    {
        return;
    }
    m_IconName = icon;
    if (icon.empty())
    {
        // Also a path kept for the start, which would show the cleared picture after all.
        m_AssetPathToLoad.clear();
        Hide();
        ReleaseLoaded();
        return;
    }
    if (m_DisableImageBeforeLoad)
    {
        // SetSprite hides too, but before Start it returns ahead of that.
        Hide();
    }
    // A name that the configuration does not know gives an empty path, which SetSprite takes as a
    // request to clear.
    SetSprite(getIconAssetPath ? getIconAssetPath(icon)
                               : SpriteConfig::Instance()->LookupSprite(m_IconPathTag, icon).value_or(""));
}

void PmrImageLoader::SetSprite(std::string assetPath)
{
    if (!m_HasStarted)
    {
        m_AssetPathToLoad = std::move(assetPath);
        return;
    }
    if (assetPath.empty())
    {
        Hide();
        if (m_RuntimeImageLoader)
        {
            // A load that arrived later would show the picture that was just cleared.
            m_RuntimeImageLoader->CancelLoading();
        }
        return;
    }
    if (m_DisableImageBeforeLoad)
    {
        Hide();
    }
    runtimeImageLoader()->Load(assetPath);
}

void PmrImageLoader::OnSpriteLoaded(const Ref<AssetHandle>& handle, const Value& /*context*/)
{
    const Ref<Sprite> sprite = handle->GetAssetObject<Sprite>();
    if (!sprite || !m_Image)
    {
        return;
    }
    // The name now follows the loaded sprite, also for loads by path, and SetIcon compares with
    // it.
    m_IconName = sprite->name();
    m_Image->setOverrideSprite(sprite);
    m_WasLoaded = true;
    if (!m_Image->enabled())
    {
        m_Image->setEnabled(true);
    }
    // Comes before the fade, because an entry may replace fadeColor, the colour the tween ends on.
    SetSpriteMaterialConfig(m_IconName);
    if (fadeTime > 0)
    {
        FadeIn();
    }
    if (isSetNativeSize)
    {
        m_Image->SetNativeSize();
    }
    if (isOverridePivot)
    {
        // Sprites keep their pivot as a fraction of their rectangle already.
        TargetImageRectTrans()->pivot = sprite->pivot;
        m_Image->SetVerticesDirty();
    }
    // Comes last, so that the listener finds the image set up; a fade is only starting.
    m_LoadCompleteCallBack.InvokeIfSet();
}

void PmrImageLoader::SetSpriteMaterialConfig(std::string_view spriteName)
{
    if (!m_SpriteMaterialConfig || spriteName.empty() || !m_Image)
    {
        return;
    }
    const PmrSpriteMaterialData* entry = m_SpriteMaterialConfig->GetSpriteMaterialData(spriteName);
    if (entry == nullptr)
    {
        return;
    }
    entry->Apply(m_Image);
    if (entry->isOverrideColor)
    {
        fadeColor = entry->color;
    }
}

void PmrImageLoader::FadeIn()
{
    // Starts from transparent white or from opaque black and runs to fadeColor. A tween still
    // going from an earlier sprite is stopped, as both would write the same colour.
    m_Image->color = fadeAlpha ? Color(1, 1, 1, 0) : Color(0, 0, 0, 1);
    m_ColorTween.Kill();
    m_ColorTween = Tweens::To(Bind(this, &PmrImageLoader::imageColor), Bind(this, &PmrImageLoader::setImageColor),
                              fadeColor, fadeTime)
                       .SetTarget(m_Image);
}

void PmrImageLoader::SetColor(Color color)
{
    if (m_Image)
    {
        m_Image->color = color;
    }
}

void PmrImageLoader::SetColor(std::string_view name, int colorIndex)
{
    if (m_ColorMaterialConfig)
    {
        m_ColorMaterialConfig->Apply(name, colorIndex, m_Image);
    }
}

void PmrImageLoader::SetColor(int index, int colorIndex)
{
    if (m_ColorMaterialConfig)
    {
        m_ColorMaterialConfig->Apply(index, colorIndex, m_Image);
    }
}

void PmrImageLoader::ForceClear()
{
    m_IconName.clear();
    Hide();
    ReleaseLoaded();
}

void PmrImageLoader::ReleaseLoaded()
{
    m_ColorTween.Kill();
    if (m_RuntimeImageLoader)
    {
        m_RuntimeImageLoader->ReleaseHandles();
    }
}

Ref<RectTransform> PmrImageLoader::TargetImageRectTrans()
{
    // Fetched once and kept, whatever m_Image becomes later. Without an image the result is empty
    // and the next call tries again.
    if (!m_HasImageRectTransform && m_Image)
    {
        m_ImageRectTransform = m_Image->rectTransform();
        m_HasImageRectTransform = true;
    }
    return m_ImageRectTransform;
}

void PmrImageLoader::Hide() const
{
    if (m_Image)
    {
        m_Image->setOverrideSprite(nullptr);
        m_Image->setEnabled(false);
    }
}

} // namespace Palomir
