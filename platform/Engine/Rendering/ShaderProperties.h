#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

#include <concepts>
#include <memory>
#include <variant>
#include <vector>

namespace Engine
{

/// A shader property as a parameter: its id or, more slowly, its name.
struct ShaderProperty
{
    ShaderProperty(int id) : id(id) {}
    ShaderProperty(const std::convertible_to<std::string_view> auto& name) : id(Shader::PropertyToID(name)) {}

    int id;
};

/// Values by shader property, as a material, a property block and the globals hold them. A property has one value;
/// colours and vectors are the same kind. One that is missing or of another kind reads as zero, identity or empty.
class ShaderProperties
{
public:
    ShaderProperties();
    ShaderProperties(const ShaderProperties& other);
    ShaderProperties(ShaderProperties&& other) noexcept;
    ShaderProperties& operator=(const ShaderProperties& other);
    ShaderProperties& operator=(ShaderProperties&& other) noexcept;
    ~ShaderProperties();

    void SetFloat(ShaderProperty property, float value) { Set(property, value); }
    void SetVector(ShaderProperty property, Vector4 value) { Set(property, value); }
    void SetColor(ShaderProperty property, Color value) { Set(property, Vector4(value)); }
    void SetMatrix(ShaderProperty property, const Matrix4x4& value) { Set(property, value); }
    void SetTexture(ShaderProperty property, const Ref<Texture>& value) { Set(property, value); }

    /// Integer values, such as a cull or depth-test mode, are kept as floats as shaders read them.
    void SetInt(ShaderProperty property, int value) { Set(property, static_cast<float>(value)); }
    int GetInt(ShaderProperty property) const;

    float GetFloat(ShaderProperty property) const { return Get<float>(property); }
    Vector4 GetVector(ShaderProperty property) const { return Get<Vector4>(property); }
    Color GetColor(ShaderProperty property) const { return Color(GetVector(property)); }
    Matrix4x4 GetMatrix(ShaderProperty property) const { return Get<Matrix4x4>(property); }
    Ref<Texture> GetTexture(ShaderProperty property) const { return Get<Ref<Texture>>(property); }

    bool HasProperty(ShaderProperty property) const { return Find(property) != nullptr; }
    bool isEmpty() const { return m_Entries.empty() && m_VectorArrays.empty(); }
    /// Removes the values and the vector arrays.
    void Clear();

    /// Vector arrays stand beside the single values, kept as state: nothing draws with them here. Replaces the array
    /// of a property; an empty list removes it.
    void SetVectorArray(ShaderProperty property, const std::vector<Vector4>& values);
    /// Empty when the property has no array.
    const std::vector<Vector4>& GetVectorArray(ShaderProperty property) const;

    /// Replaces the list's contents with the ids of the texture properties.
    void GetTexturePropertyIds(std::vector<int>& ids) const;

protected:
    using PropertyValue = std::variant<float, Vector4, Matrix4x4, Ref<Texture>>;

    struct Entry
    {
        int id;
        PropertyValue value;
    };

    const std::vector<Entry>& entries() const { return m_Entries; }
    /// Removes the single values and keeps the vector arrays.
    void ClearValues();
    void Set(ShaderProperty property, PropertyValue value);

private:
    const Entry* Find(ShaderProperty property) const;

    template <class T>
    T Get(ShaderProperty property) const
    {
        const Entry* entry = Find(property);
        return entry != nullptr && std::holds_alternative<T>(entry->value) ? std::get<T>(entry->value) : T();
    }

    struct Index;

    static constexpr std::size_t k_IndexedFrom = 16;

    void Reindex();

    std::vector<Entry> m_Entries; ///< Usually a handful, so a scan beats a map and a copy reuses the storage.
    std::vector<std::pair<int, std::vector<Vector4>>> m_VectorArrays; ///< By id, in the order first set.
    /// Where each id stands in the entries, once there are more than `k_IndexedFrom` (as there are among the
    /// globals); none before.
    std::unique_ptr<Index> m_Index;
};

/// Values that one renderer draws with in place of its materials'. Renderers copy it in and out, so one block can
/// serve them all.
class MaterialPropertyBlock final : public virtual Object, public ShaderProperties
{
};

} // namespace Engine
