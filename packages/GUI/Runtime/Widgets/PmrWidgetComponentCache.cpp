/*
 * Finds components under a widget by child name and keeps the results, so that repeated fills skip
 * the hierarchy search. Text reads and writes go through GetChildTextComponentCache or
 * GetTextMeshUICache, which share one map; images, loaders, icons and widgets go through
 * GetCached, each kind with its own map. Cache objects come from a lazily created shared pool
 * through Get and go back through Recycle, which empties them first. A few setters ask the owner
 * directly on each call and store nothing here.
 */
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"
#include "GUI/Runtime/Text/TextMeshGradientAdvance.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

namespace Palomir
{

PMR_REFLECT_ENUM(CacheType, Null, Text, TextMeshUI);

namespace
{

// Returned by reference so that the pool Get assigns is the same one Recycle later uses.
Ref<ObjectPool<PmrWidgetComponentCache>>& s_Pool()
{
    return Immortal<Ref<ObjectPool<PmrWidgetComponentCache>>, PmrWidgetComponentCache>();
}

} // namespace

void TextComponentCacheUtils::LogMissingText(const Ref<Transform>& child)
{
    PmrDebug::LogError("Unable to find any MaskableGraphic in {0} ", child->name());
}

TextComponentCache TextComponentCacheUtils::GetTextComponentCache(const Ref<Transform>& child)
{
    // The child's own graphic comes first, so a mesh text on the child wins over an older text
    // below it. If that graphic is neither kind of text, such as an image, both casts give null
    // and the search goes on downwards.
    if (const Ref<Graphic> own = child->GetComponent<Graphic>())
    {
        if (const Ref<Text> text = own.As<Text>())
        {
            return TextComponentCache::Get(text);
        }
        if (const Ref<MeshText> text = own.As<MeshText>())
        {
            return TextComponentCache::Get(text);
        }
    }
    // This runs to the end of the hierarchy before mesh texts are tried, so a deep older text
    // beats a nearer mesh text.
    if (const Ref<Text> text = child->GetComponentInChildren<Text>(true))
    {
        return TextComponentCache::Get(text);
    }
    if (const Ref<MeshText> text = child->GetComponentInChildren<MeshText>(true))
    {
        return TextComponentCache::Get(text);
    }
    LogMissingText(child);
    return TextComponentCache::Get();
}

// An older text is ignored here, even on the child itself, and counts as missing.
TextComponentCache TextComponentCacheUtils::GetTextMeshUICache(const Ref<Transform>& child)
{
    if (const Ref<MeshText> text = child->GetComponentInChildren<MeshText>(true))
    {
        return TextComponentCache::Get(text);
    }
    LogMissingText(child);
    return TextComponentCache::Get();
}

Ref<PmrWidgetComponentCache> PmrWidgetComponentCache::Get()
{
    Ref<ObjectPool<PmrWidgetComponentCache>>& pool = s_Pool();
    if (!pool)
    {
        pool = New<ObjectPool<PmrWidgetComponentCache>>(k_PoolSize);
    }
    return ObjectPoolExtensions::Get(pool);
}

// Needs an object taken from Get, since the pool is created there and is used here without a null
// check. Clearing comes first so that the next widget to take this object does not find components
// of the last one under the same child names.
void PmrWidgetComponentCache::Recycle()
{
    ClearCache();
    s_Pool()->Recycle(Ref<PmrWidgetComponentCache>(this));
}

// A map added to the class must be cleared here too, or its entries would pass to the next widget
// through the pool.
void PmrWidgetComponentCache::ClearCache()
{
    m_TextComponentCache.clear();
    m_TextMeshGradientCache.clear();
    m_ImageCache.clear();
    m_ImageLoaderCache.clear();
    m_PmrItemCache.clear();
    m_PmrWidgetBaseCache.clear();
}

// Returns whether the name has a text of either kind. A miss is stored as a Null record, so its
// error is logged once and later calls return false without searching, until ClearCache.
bool PmrWidgetComponentCache::GetChildTextComponentCache(IPmrWidget& owner, std::string_view name,
                                                         TextComponentCache& record)
{
    if (const TextComponentCache* cached = m_TextComponentCache.Find(name))
    {
        record = *cached;
    }
    else
    {
        record = TextComponentCacheUtils::GetTextComponentCache(owner.GetChildTransform(name));
        m_TextComponentCache.TryAdd(std::string(name), record);
    }
    return record.cacheType != CacheType::Null;
}

// False for a mesh text as well as for a miss; text() then gives null, so the output never holds a
// graphic of the wrong kind.
bool PmrWidgetComponentCache::GetChildText(IPmrWidget& owner, std::string_view name, Ref<Text>& text)
{
    TextComponentCache record;
    GetChildTextComponentCache(owner, name, record);
    text = record.text();
    return record.cacheType == CacheType::Text;
}

bool PmrWidgetComponentCache::GetChildTextGraphic(IPmrWidget& owner, std::string_view name, Ref<Graphic>& graphic)
{
    TextComponentCache record;
    const bool isFound = GetChildTextComponentCache(owner, name, record);
    graphic = isFound ? record.graphic() : nullptr;
    return isFound;
}

// The map is shared with GetChildTextComponentCache, so whichever look-up sees a name first fixes
// its record. If that one stored an older text, this returns false without searching for a mesh
// text, though the record is still filled.
bool PmrWidgetComponentCache::GetTextMeshUICache(IPmrWidget& owner, std::string_view name, TextComponentCache& record)
{
    if (const TextComponentCache* cached = m_TextComponentCache.Find(name))
    {
        record = *cached;
    }
    else
    {
        record = TextComponentCacheUtils::GetTextMeshUICache(owner.GetChildTransform(name));
        m_TextComponentCache.TryAdd(std::string(name), record);
    }
    return record.cacheType == CacheType::TextMeshUI;
}

std::string PmrWidgetComponentCache::GetChildTextText(IPmrWidget& owner, std::string_view name)
{
    TextComponentCache record;
    GetChildTextComponentCache(owner, name, record);
    // At most one of the two accessors is non-null, because each checks cacheType, so the order of
    // these tests does not affect the result.
    if (const Ref<MeshText> meshText = record.textMeshUI())
    {
        return meshText->text();
    }
    if (const Ref<Text> text = record.text())
    {
        return text->text;
    }
    return {};
}

void PmrWidgetComponentCache::SetChildText(IPmrWidget& owner, std::string_view name, std::string_view text)
{
    TextComponentCache record;
    GetChildTextComponentCache(owner, name, record);
    if (const Ref<MeshText> meshText = record.textMeshUI())
    {
        meshText->setText(std::string(text));
    }
    else if (const Ref<Text> legacy = record.text())
    {
        legacy->setText(std::string(text));
    }
}

void PmrWidgetComponentCache::SetChildTextColor(IPmrWidget& owner, std::string_view name, float r, float g, float b,
                                                float a)
{
    Ref<Graphic> graphic;
    // The flag comes from cacheType and says nothing about the reference itself, hence the
    // separate null test.
    if (GetChildTextGraphic(owner, name, graphic) && graphic)
    {
        graphic->color = {r, g, b, a};
    }
}

void PmrWidgetComponentCache::SetChildTextAlpha(IPmrWidget& owner, std::string_view name, float alpha)
{
    Ref<Graphic> graphic;
    if (GetChildTextGraphic(owner, name, graphic) && graphic)
    {
        // Writes one channel and keeps red, green and blue, unlike SetChildTextColor, which
        // replaces all four.
        graphic->color.a = alpha;
    }
}

void PmrWidgetComponentCache::SetChildMeshText(IPmrWidget& owner, std::string_view name, std::string_view text)
{
    TextComponentCache record;
    if (GetTextMeshUICache(owner, name, record) && record.textMeshUI())
    {
        record.textMeshUI()->setText(std::string(text));
    }
}

Color PmrWidgetComponentCache::ParseColor(std::string_view htmlColor)
{
    return Color::TryParseHtml(htmlColor).value_or(Color());
}

void PmrWidgetComponentCache::SetChildTextMeshGradient(IPmrWidget& owner, std::string_view name,
                                                       std::string_view topLeft, std::string_view topRight,
                                                       std::string_view bottomLeft, std::string_view bottomRight)
{
    const Ref<MeshText> text = owner.GetCommonComponent<MeshText>(name);
    if (!text)
    {
        return;
    }
    text->enableVertexGradient = true;
    // The order is top-left, top-right, bottom-left, bottom-right. A corner that fails to parse
    // does not stop the others from being applied.
    text->colorGradient = {ParseColor(topLeft), ParseColor(topRight), ParseColor(bottomLeft), ParseColor(bottomRight)};
    text->colorMode = ColorMode::FourCornersGradient;
}

void PmrWidgetComponentCache::SetChildTextMeshGradient(IPmrWidget& owner, std::string_view name, int colorType,
                                                       std::string_view gradientName)
{
    Ref<TextMeshGradient> gradient;
    if (const Ref<TextMeshGradient>* cached = m_TextMeshGradientCache.Find(name))
    {
        gradient = *cached;
    }
    else
    {
        // A null result is stored too, so a gradient component added to the child later is not
        // seen until ClearCache.
        gradient = owner.GetCommonComponent<TextMeshGradient>(name);
        m_TextMeshGradientCache.TryAdd(std::string(name), gradient);
    }
    if (!gradient)
    {
        return;
    }
    // The fill is switched before the name is looked up, so an unknown gradient name still changes
    // who fills the text and leaves the stored gradients as they were. With type 3 the component
    // is registered but neither gradient is replaced; with type 0 it is unregistered and the
    // gradient found is dropped.
    if (colorType != 0)
    {
        gradient->RegisterVertexBuffersAction();
    }
    else
    {
        gradient->UnRegisterVertexBuffersAction();
    }
    const Ref<PmrGUISettings> settings = PmrGUISettings::Instance();
    Gradient named;
    if (!settings || !settings->TryGetGradient(gradientName, named))
    {
        return;
    }
    if (colorType == 1)
    {
        gradient->horizontalGradient = std::move(named);
    }
    else if (colorType == 2)
    {
        gradient->verticalGradient = std::move(named);
    }
}

void PmrWidgetComponentCache::SetChildTextMeshGradientAdvance(IPmrWidget& owner, std::string_view name, int colorType,
                                                              std::string key)
{
    Ref<TextMeshGradientAdvance> advance;
    if (owner.TryGetChildComponent(name, advance))
    {
        advance->ResetGradient(colorType, std::move(key));
    }
}

void PmrWidgetComponentCache::SetChildTextMeshOutlineColor(IPmrWidget& owner, std::string_view name,
                                                           std::string_view htmlColor)
{
    Ref<MeshText> text;
    const std::optional<Color> color = Color::TryParseHtml(htmlColor);
    // The owner is asked for the child even when the colour did not parse, so a bad child name is
    // handled the same way for good and bad colours.
    if (owner.TryGetChildComponent(name, text) && color)
    {
        text->outlineColor = Color32(*color);
    }
}

void PmrWidgetComponentCache::SetChildTextMeshUnderlayColor(IPmrWidget& owner, std::string_view name,
                                                            std::string_view htmlColor)
{
    Ref<MeshText> text;
    const std::optional<Color> color = Color::TryParseHtml(htmlColor);
    if (owner.TryGetChildComponent(name, text) && color)
    {
        // Replaces alpha along with the rest, so an alpha set on this text by SetChildTextAlpha
        // does not survive.
        text->color = *color;
    }
}

template <class T>
Ref<T> PmrWidgetComponentCache::GetCached(HashMap<std::string, Ref<T>>& cache, IPmrWidget& owner, std::string_view name)
{
    // A null pointer means the name was never looked up, while a pointer to a null Ref is a
    // remembered miss and is returned as null.
    if (const Ref<T>* cached = cache.Find(name))
    {
        return *cached;
    }
    // Inactive objects are skipped, unlike in the text look-ups, so a component that is inactive
    // at the first call is remembered as missing even after it is activated.
    Ref<T> found = owner.GetChildTransform(name)->template GetComponentInChildren<T>();
    cache.TryAdd(std::string(name), found);
    return found;
}

Ref<Image> PmrWidgetComponentCache::GetChildImage(IPmrWidget& owner, std::string_view name)
{
    return GetCached(m_ImageCache, owner, name);
}

Ref<PmrItemIcon> PmrWidgetComponentCache::GetChildItemIcon(IPmrWidget& owner, std::string_view name)
{
    return GetCached(m_PmrItemCache, owner, name);
}

Ref<PmrWidgetBase> PmrWidgetComponentCache::GetChildWidgetBase(IPmrWidget& owner, std::string_view name)
{
    return GetCached(m_PmrWidgetBaseCache, owner, name);
}

Ref<PmrImageLoader> PmrWidgetComponentCache::GetChildImageLoader(IPmrWidget& owner, std::string_view name)
{
    return GetCached(m_ImageLoaderCache, owner, name);
}

// Searches on each call, so it follows changes in the hierarchy that the cached getters would not
// show.
Ref<Graphic> PmrWidgetComponentCache::GetChildGraphic(IPmrWidget& owner, std::string_view name)
{
    return owner.GetChildTransform(name)->GetComponentInChildren<Graphic>();
}

// Never returns false: a missing name throws. GetChildTransform relies on this when it uses the
// transform without checking the result.
bool PmrIGetComponents::TryGetChildTransform(std::string_view name, const Ref<Transform>& target,
                                             Ref<Transform>& transform) const
{
    if (name.empty())
    {
        transform = target;
        return true;
    }
    // The target is part of the list, so its own name matches as well. With duplicate names the
    // first in the list wins.
    for (const Ref<Transform>& candidate : target->GetComponentsInChildren<Transform>(false))
    {
        if (candidate->name() == name)
        {
            transform = candidate;
            return true;
        }
    }
    throw Error("Unable to find ItemCost widget " + std::string(name));
}

} // namespace Palomir
