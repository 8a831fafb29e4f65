#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "GUI/Runtime/Widgets/IPmrWidget.h"
#include "TextMesh/MeshText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Palomir
{

class PmrImageLoader;
class PmrItemIcon;
class PmrWidgetBase;
class TextMeshGradient;

/// Which kind of text a `TextComponentCache` holds.
enum class CacheType : std::uint8_t
{
    Null = 0,
    Text = 1,       ///< The canvas's older text.
    TextMeshUI = 2, ///< A mesh text.
};

/// Either kind of text that the engine offers, so that one map can hold both. Null when none was found.
struct TextComponentCache
{
    Ref<Graphic> m_MaskableGraphic;
    CacheType cacheType = CacheType::Null;

    // The type says which graphic it holds, so these need no checked cast: they run for every text a widget fills.
    Ref<Text> text() const
    {
        return cacheType == CacheType::Text ? Ref<Text>(static_cast<Text*>(m_MaskableGraphic.Get())) : nullptr;
    }
    Ref<MeshText> textMeshUI() const
    {
        return cacheType == CacheType::TextMeshUI ? Ref<MeshText>(static_cast<MeshText*>(m_MaskableGraphic.Get()))
                                                  : nullptr;
    }
    const Ref<Graphic>& graphic() const { return m_MaskableGraphic; }

    static TextComponentCache Get(const Ref<Text>& text) { return {text, CacheType::Text}; }
    static TextComponentCache Get(const Ref<MeshText>& text) { return {text, CacheType::TextMeshUI}; }
    static TextComponentCache Get() { return {}; }
};

/// How a child's text is found.
class TextComponentCacheUtils
{
public:
    /// The child's own text; else the first older text below it, inactive ones included; else the first mesh text.
    /// Logs an error when there is none.
    static TextComponentCache GetTextComponentCache(const Ref<Transform>& child);
    /// The first mesh text of the child's hierarchy, inactive ones included; logs an error when there is none.
    static TextComponentCache GetTextMeshUICache(const Ref<Transform>& child);

private:
    static void LogMissingText(const Ref<Transform>& child);
};

/// Per child name, the component a widget found there the first time, misses included (texts, gradients, images,
/// image loaders, item icons and widgets): game code fills widgets by child
/// name many times a screen, and this keeps it to one look-up a call. A widget takes one from the shared pool on first
/// use and gives it back, emptied, when destroyed. An entry stays until `ClearCache`, even once its component is gone.
/// Children are found through the owner, so an unlisted name raises the owner's error.
class PmrWidgetComponentCache : public virtual Object
{
public:
    static constexpr int k_PoolSize = 128;

    static Ref<PmrWidgetComponentCache> Get();
    /// Empties the cache and returns it to the pool.
    void Recycle();
    void ClearCache();

    // Texts.
    bool GetChildTextComponentCache(IPmrWidget& owner, std::string_view name, TextComponentCache& record);
    bool GetChildText(IPmrWidget& owner, std::string_view name, Ref<Text>& text);
    bool GetChildTextGraphic(IPmrWidget& owner, std::string_view name, Ref<Graphic>& graphic);
    /// Mesh texts only; the record is kept under the same name as the other look-up's.
    bool GetTextMeshUICache(IPmrWidget& owner, std::string_view name, TextComponentCache& record);
    /// Empty when the child has no text.
    std::string GetChildTextText(IPmrWidget& owner, std::string_view name);
    void SetChildText(IPmrWidget& owner, std::string_view name, std::string_view text);
    void SetChildTextColor(IPmrWidget& owner, std::string_view name, float r, float g, float b, float a);
    void SetChildTextAlpha(IPmrWidget& owner, std::string_view name, float alpha);
    /// Only when the name's record is a mesh text.
    void SetChildMeshText(IPmrWidget& owner, std::string_view name, std::string_view text);

    // Mesh-text colours.
    /// A colour type other than 0 has the child's gradient component fill the text, 0 gives the text its own fill
    /// back; then the GUI settings' gradient of that name becomes the horizontal gradient (type 1) or the vertical one
    /// (type 2). Nothing without a gradient component.
    void SetChildTextMeshGradient(IPmrWidget& owner, std::string_view name, int colorType,
                                  std::string_view gradientName);
    /// Turns the vertex gradient on with the four HTML colours; a text that does not parse gives (0, 0, 0, 0).
    void SetChildTextMeshGradient(IPmrWidget& owner, std::string_view name, std::string_view topLeft,
                                  std::string_view topRight, std::string_view bottomLeft, std::string_view bottomRight);
    /// Resets the child's gradient-texture component with the colour type and key; nothing without one.
    void SetChildTextMeshGradientAdvance(IPmrWidget& owner, std::string_view name, int colorType, std::string key);
    /// Nothing when the colour does not parse.
    void SetChildTextMeshOutlineColor(IPmrWidget& owner, std::string_view name, std::string_view htmlColor);
    /// Sets the main colour, despite the name, as callers have always had it.
    void SetChildTextMeshUnderlayColor(IPmrWidget& owner, std::string_view name, std::string_view htmlColor);

    // Other components: the first of the kind in the child's active hierarchy, the child first.
    virtual Ref<Image> GetChildImage(IPmrWidget& owner, std::string_view name);
    Ref<PmrItemIcon> GetChildItemIcon(IPmrWidget& owner, std::string_view name);
    Ref<PmrWidgetBase> GetChildWidgetBase(IPmrWidget& owner, std::string_view name);
    Ref<PmrImageLoader> GetChildImageLoader(IPmrWidget& owner, std::string_view name);
    /// Not cached.
    Ref<Graphic> GetChildGraphic(IPmrWidget& owner, std::string_view name);

private:
    template <class T>
    static Ref<T> GetCached(HashMap<std::string, Ref<T>>& cache, IPmrWidget& owner, std::string_view name);
    static Color ParseColor(std::string_view htmlColor);

    HashMap<std::string, TextComponentCache> m_TextComponentCache;
    HashMap<std::string, Ref<TextMeshGradient>> m_TextMeshGradientCache;
    HashMap<std::string, Ref<Image>> m_ImageCache;
    HashMap<std::string, Ref<PmrImageLoader>> m_ImageLoaderCache;
    HashMap<std::string, Ref<PmrItemIcon>> m_PmrItemCache;
    HashMap<std::string, Ref<PmrWidgetBase>> m_PmrWidgetBaseCache;
};

/// An uncached look-up of named descendants, for widgets that list no children.
class PmrIGetComponents : public virtual Object
{
public:
    /// An empty name is the target; else the first of the target and its active descendants with that object name, in
    /// hierarchy order. Raises an error when there is none.
    bool TryGetChildTransform(std::string_view name, const Ref<Transform>& target, Ref<Transform>& transform) const;
    template <class T>
    Ref<T> GetChildTransform(std::string_view name, const Ref<Transform>& target) const
    {
        Ref<Transform> found;
        TryGetChildTransform(name, target, found);
        return found->GetComponent<T>();
    }
};

} // namespace Palomir
