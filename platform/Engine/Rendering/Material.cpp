/*
 * Holds a material's values on top of `ShaderProperties`, where they are kept by id, and converts
 * them to and from maps by name for storage. The main colour, texture, scale and offset are
 * ordinary properties under fixed names, so setting them by name or through these methods is the
 * same. The four stored maps only carry values across a save or load; drawing state lives in the
 * base class.
 */
#include "Engine/Rendering/Material.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

#include <tuple>

namespace Engine
{

PMR_REFLECT(Material, Asset)
{
    PMR_FIELD(shader);
    PMR_FIELD(renderQueue);
    PMR_FIELD(enableInstancing);
    PMR_FIELD(m_Keywords);
    PMR_FIELD(m_Floats);
    PMR_FIELD(m_Vectors);
    PMR_FIELD(m_Matrices);
    PMR_FIELD(m_Textures);
}

namespace
{

constexpr std::string_view k_Color = "_Color";
constexpr std::string_view k_MainTexture = "_MainTex";

} // namespace

Material::Material(Ref<Shader> shader) : shader(std::move(shader))
{
    // The parameter hides the field and has been moved from, so the field must be reached through
    // `this`.
    if (this->shader)
    {
        Asset::setName(this->shader->name());
    }
}

Ref<Material> Material::Copy() const
{
    Ref<Material> copy = New<Material>(shader);
    // Set after construction, since the constructor has named the copy after its shader.
    copy->setName(name());
    copy->CopyPropertiesFrom(*this);
    copy->enableInstancing = enableInstancing;
    return copy;
}

std::string_view Material::GetTag(std::string_view tag) const
{
    return shader ? shader->FindTag(tag) : std::string_view();
}

void Material::CopyPropertiesFrom(const Material& other)
{
    // Assigns only the property part of the material, which leaves its name, shader and
    // `enableInstancing` alone; `Copy` therefore carries those over itself.
    ShaderProperties::operator=(other);
    m_Keywords = other.m_Keywords;
    renderQueue = other.renderQueue;
    m_TexturePlacements = other.m_TexturePlacements;
}

Color Material::color() const
{
    return HasProperty(k_Color) ? GetColor(k_Color) : Color::white;
}

void Material::setColor(Color color)
{
    SetColor(k_Color, color);
}

Ref<Texture> Material::mainTexture() const
{
    return GetTexture(k_MainTexture);
}

void Material::setMainTexture(const Ref<Texture>& texture)
{
    SetTexture(k_MainTexture, texture);
}

Vector4 Material::mainTextureScaleOffset() const
{
    static const int scaleOffsetId = Shader::PropertyToID("_MainTex_ST");
    return HasProperty(scaleOffsetId) ? GetVector(scaleOffsetId) : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
}

Vector2 Material::mainTextureScale() const
{
    const Vector4 scaleOffset = mainTextureScaleOffset();
    return Vector2(scaleOffset.x, scaleOffset.y);
}

Vector2 Material::mainTextureOffset() const
{
    const Vector4 scaleOffset = mainTextureScaleOffset();
    return Vector2(scaleOffset.z, scaleOffset.w);
}

void Material::setMainTextureScale(Vector2 scale)
{
    // Reads the whole vector first so that the offset half survives: on a fresh material a scale
    // of (2, 3) turns (1, 1, 0, 0) into (2, 3, 0, 0).
    const Vector4 scaleOffset = mainTextureScaleOffset();
    SetVector("_MainTex_ST", Vector4(scale.x, scale.y, scaleOffset.z, scaleOffset.w));
}

void Material::setMainTextureOffset(Vector2 offset)
{
    const Vector4 scaleOffset = mainTextureScaleOffset();
    SetVector("_MainTex_ST", Vector4(scaleOffset.x, scaleOffset.y, offset.x, offset.y));
}

void Material::EnableKeyword(std::string_view keyword)
{
    if (!IsKeywordEnabled(keyword))
    {
        m_Keywords.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase(m_Keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return Contains(m_Keywords, keyword);
}

// Rebuilds the maps from the live values. They are emptied first so that a property cleared since
// the last save is not written again, and each value then goes into the map of its own type.
void Material::OnBeforeSerialize()
{
    auto stored = std::tie(m_Floats, m_Vectors, m_Matrices, m_Textures);
    std::apply([](auto&... maps) { ((maps = {}), ...); }, stored);
    for (const Entry& entry : entries())
    {
        const auto store = [&]<class T>(const T& value) {
            std::get<OrderedMap<std::string, T>&>(stored).Set(Shader::PropertyName(entry.id), value);
        };
        std::visit(store, entry.value);
    }
}

// Replaces the live values with the stored ones, looking up each name again because its id may
// differ in this run. `std::exchange` empties each map as it is read, so no second copy of the
// values lingers.
void Material::OnAfterDeserialize()
{
    const auto restore = [&](auto& stored) {
        for (const auto& [name, value] : std::exchange(stored, {}))
        {
            Set(name, value);
        }
    };
    ClearValues(); // Arrays are not stored, so any set since stay.
    restore(m_Floats);
    restore(m_Vectors);
    restore(m_Matrices);
    restore(m_Textures);
}

} // namespace Engine
