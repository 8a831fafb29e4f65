/*
 * Keeps what all shaders share in one process-wide state: the registry that Find searches,
 * property numbers, global values, matrix arrays and keywords. Each constructed shader registers
 * itself weakly, while CreateBuiltin also stores a strong reference so that the shader outlives
 * its callers. Tags belong to the single shader.
 */
#include "Engine/Rendering/Shader.h"

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(Shader, Asset)
{
}

PMR_REFLECT(ShaderVariantCollection, Asset)
{
    PMR_FIELD(shaders);
}

namespace
{

constexpr int k_FirstPropertyId = 1;

struct ShaderState
{
    std::vector<Weak<Shader>> shaders;
    std::vector<Ref<Shader>> builtinShaders;
    HashMap<std::string, int> propertyIds;
    std::vector<std::string> propertyNames;
    /// Each keyword ever named, with whether it is on: one switched off keeps its entry, so that switching it back
    /// on in a later frame allocates nothing.
    HashMap<std::string, bool> keywords;
    ShaderProperties globals;
    HashMap<int, std::vector<Matrix4x4>> matrixArrays;
};

ShaderState& GetState()
{
    return Immortal<ShaderState>();
}

} // namespace

int Shader::globalMaximumLOD = -1;

Shader::Shader()
{
    // Dead entries are dropped at each construction, so the registry does not grow with destroyed
    // shaders. Erasing keeps the order, on which Find relies to return the oldest match.
    std::erase(GetState().shaders, nullptr);
    GetState().shaders.emplace_back(this);
}

Ref<Shader> Shader::CreateBuiltin(std::string name)
{
    Ref<Shader> shader = GetState().builtinShaders.emplace_back(New<Shader>());
    shader->setName(std::move(name));
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name)
{
    for (const Weak<Shader>& shader : GetState().shaders)
    {
        if (shader && shader->name() == name)
        {
            return shader.Lock();
        }
    }
    // The hidden shaders that ship with the engine are made when first asked for.
    if (std::find(k_HiddenShaders.begin(), k_HiddenShaders.end(), name) != k_HiddenShaders.end())
    {
        // The new shader registers itself, so later calls find it in the loop above while it
        // lives.
        return CreateBuiltin(std::string(name));
    }
    return nullptr;
}

int Shader::PropertyToID(std::string_view name)
{
    ShaderState& state = GetState();
    if (const int* known = state.propertyIds.Find(name))
    {
        return *known;
    }
    // Numbers follow the order of first use: the first name gets 1, the second 2. Names are never
    // removed, so a number stays valid and PropertyName can subtract the offset to get the index.
    const int id = k_FirstPropertyId + CountOf(state.propertyNames);
    state.propertyIds.Add(state.propertyNames.emplace_back(name), id);
    return id;
}

std::string Shader::PropertyName(int id)
{
    return At(GetState().propertyNames, id - k_FirstPropertyId);
}

ShaderProperties& Shader::globals()
{
    return GetState().globals;
}

void Shader::EnableKeyword(std::string_view keyword)
{
    // Searched by view first, so a string is built only for a keyword not yet known.
    if (bool* isEnabled = GetState().keywords.Find(keyword))
    {
        *isEnabled = true;
        return;
    }
    GetState().keywords.TryAdd(std::string(keyword), true);
}

void Shader::DisableKeyword(std::string_view keyword)
{
    // An unknown keyword gets no entry, since IsKeywordEnabled already reads a missing one as off.
    if (bool* isEnabled = GetState().keywords.Find(keyword))
    {
        *isEnabled = false;
    }
}

void Shader::SetGlobalMatrixArray(int id, std::span<const Matrix4x4> values)
{
    auto& arrays = GetState().matrixArrays;
    if (values.empty())
    {
        arrays.Remove(id);
        return;
    }
    arrays[id].assign(values.begin(), values.end());
}

// The span views the stored vector, so it must not be kept across a call that sets or removes the
// array.
std::span<const Matrix4x4> Shader::GetGlobalMatrixArray(int id)
{
    const std::vector<Matrix4x4>* stored = GetState().matrixArrays.Find(id);
    return stored != nullptr ? std::span<const Matrix4x4>(*stored) : std::span<const Matrix4x4>();
}

bool Shader::IsKeywordEnabled(std::string_view keyword)
{
    const bool* isEnabled = GetState().keywords.Find(keyword);
    return isEnabled != nullptr && *isEnabled;
}

// Replaces the text of a known tag in place, so each name occurs once.
void Shader::SetTag(std::string_view tag, std::string value)
{
    for (auto& [name, text] : m_Tags)
    {
        if (name == tag)
        {
            text = std::move(value);
            return;
        }
    }
    m_Tags.emplace_back(std::string(tag), std::move(value));
}

// The view points into the stored text and ends with the shader or the next SetTag that changes
// it.
std::string_view Shader::FindTag(std::string_view tag) const
{
    for (const auto& [name, text] : m_Tags)
    {
        if (name == tag)
        {
            return text;
        }
    }
    return {};
}

} // namespace Engine
