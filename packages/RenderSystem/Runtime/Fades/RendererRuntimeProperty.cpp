/*
 * Implements the fades that hide a whole renderer or move one float or colour of its material.
 * Initialising looks up the property id and, with a shader set, keeps the shared material. Before
 * each fade the value kinds fix a source and a destination, and each change writes the blend of
 * the two. The float and colour kinds share one template and differ only in the `Read`, `Write`
 * and `Lerp` chosen for their type.
 */
#include "RenderSystem/Runtime/Fades/RendererRuntimeProperty.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

/// The stored names of the value fields say their kind, as the classes are one template here.
#define PMR_VALUE_FIELD(storedName, field)                                                   \
    description.AddField(storedName, ::Engine::TypeOf<decltype(Self::field)>(), true, false, \
                         [](void* self) -> void* { return &static_cast<Self*>(self)->field; })

PMR_REFLECT_ENUM(RendererRuntimeProperty::eValueSource, Material, Input);

PMR_REFLECT(RendererRuntimeProperty)
{
    PMR_FIELD(m_renderer);
    PMR_FIELD(m_shader);
    PMR_FIELD(m_nameHashString);
    PMR_FIELD(m_keyword);
    PMR_FIELD(m_valueSource);
}

PMR_REFLECT(RendererRuntimeFloat, RendererRuntimeProperty)
{
    PMR_VALUE_FIELD("m_nameHashFloat", m_target);
    PMR_VALUE_FIELD("m_nameHashDefaultSrcFloat", m_defaultValue);
}

PMR_REFLECT(RendererRuntimeColor, RendererRuntimeProperty)
{
    PMR_VALUE_FIELD("m_nameHashColor", m_target);
    PMR_VALUE_FIELD("m_nameHashDefaultSrcColor", m_defaultValue);
}

#undef PMR_VALUE_FIELD

namespace
{

// Does not clamp t; `ChangeValue` does that before it calls.
float Lerp(float from, float to, float t)
{
    return from + t * (to - from);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace

bool RendererRuntimeProperty::DOIntialize()
{
    m_nameHash = Shader::PropertyToID(m_nameHashString);
    if (m_shader)
    {
        // Taken before a fade changes the renderer's own material, so that `DODefault` has the
        // shared one to give back.
        m_defaultMaterial = m_renderer->sharedMaterial();
    }
    return true;
}

void RendererRuntimeProperty::DODefault()
{
    m_renderer->setEnabled(true);
}

void RendererRuntimeProperty::OnBeforeFade(bool /*fadeOut*/)
{
    m_renderer->setEnabled(false);
}

template <class T>
void RendererRuntimeValueOf<T>::GetDefaultNameHashValue()
{
    // Looks the id up itself, because `m_nameHash` is only set by `DOIntialize`.
    m_defaultValue = Read(*m_renderer->sharedMaterial(), Shader::PropertyToID(m_nameHashString));
}

template <class T>
void RendererRuntimeValueOf<T>::DODefault()
{
    // The shader case comes first: giving the shared material back drops the fade's shader,
    // keyword and value together. With only a keyword, the keyword is switched off and the value
    // stays where the fade left it.
    if (m_shader)
    {
        m_renderer->setSharedMaterial(m_defaultMaterial);
    }
    else if (m_keyword.empty())
    {
        Write(*m_renderer->material(), m_nameHash, m_defaultValue);
    }
    else
    {
        m_renderer->material()->DisableKeyword(m_keyword);
    }
}

template <class T>
void RendererRuntimeValueOf<T>::ChangeValue(float t)
{
    // From 1 to 0.2, t = 0.25 writes 1 + 0.25 * -0.8 = 0.8.
    Write(*m_renderer->material(), m_nameHash, Lerp(m_source, m_destination, Maths::Clamp01(t)));
}

template <class T>
void RendererRuntimeValueOf<T>::OnBeforeFade(bool fadeOut)
{
    const Ref<Material> own = m_renderer->material();
    if (m_shader)
    {
        own->shader = m_shader;
    }
    if (!m_keyword.empty())
    {
        own->EnableKeyword(m_keyword);
    }
    // Comes after the shader change, so the current value is read under the fade shader. With
    // `Input`, a fade-out starts from the stored default whatever the material shows.
    m_source = m_valueSource == eValueSource::Input ? m_defaultValue : Read(*own, m_nameHash);
    m_destination = fadeOut ? m_target : m_defaultValue;
}

template <>
float RendererRuntimeValueOf<float>::Read(const Material& material, int id)
{
    return material.GetFloat(id);
}

template <>
void RendererRuntimeValueOf<float>::Write(Material& material, int id, float value)
{
    material.SetFloat(id, value);
}

template <>
Color RendererRuntimeValueOf<Color>::Read(const Material& material, int id)
{
    return material.GetColor(id);
}

template <>
void RendererRuntimeValueOf<Color>::Write(Material& material, int id, Color value)
{
    material.SetColor(id, value);
}

// The template's members are defined in this source file, so other sources rely on these two
// instantiations. They follow the specialisations of `Read` and `Write`, which have to be declared
// before anything instantiates them.
template class RendererRuntimeValueOf<float>;
template class RendererRuntimeValueOf<Color>;

} // namespace Palomir
