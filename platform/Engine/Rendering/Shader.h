#pragma once

#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Objects/Asset.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

class ShaderProperties;

/// A drawing program, known by its name, and the values and keywords that all shaders share. Nothing is compiled here.
class Shader : public Asset
{
public:
    Shader();

    /// A shader that ships with the application: it lives until it is destroyed, whoever refers to it.
    static Ref<Shader> CreateBuiltin(std::string name);

    /// The engine's own hidden shaders, which `Find` always finds: the depth-and-normals and the plain depth
    /// replacement shaders.
    static constexpr std::string_view k_DepthNormalsShader = "Hidden/Internal-DepthNormalsTexture";
    static constexpr std::string_view k_SimpleDepthShader = "Hidden/Internal-SimpleDepthTexture";
    static constexpr std::array<std::string_view, 2> k_HiddenShaders{k_DepthNormalsShader, k_SimpleDepthShader};

    /// The oldest living shader of that name, or empty; a hidden shader of the engine is made when none lives.
    static Ref<Shader> Find(std::string_view name);

    /// The number that stands for a property name in this process; never 0 or -1. Do not store it in a file.
    static int PropertyToID(std::string_view name);
    /// Raises `RangeError` for a number that is no property's.
    static std::string PropertyName(int id);

    /// The values that a shader sees unless its material has its own.
    static ShaderProperties& globals();

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    /// Global arrays of matrices, such as a shadow's cascades; an empty span removes one. Empty when never set.
    static void SetGlobalMatrixArray(int id, std::span<const Matrix4x4> values);
    static std::span<const Matrix4x4> GetGlobalMatrixArray(int id);

    // Tags: named texts that a shader declares, such as "RenderType" = "Opaque".
    void SetTag(std::string_view tag, std::string value);
    /// Empty when the shader has no such tag.
    std::string_view FindTag(std::string_view tag) const;

    /// The highest level of detail of its passes that may be drawn; -1 leaves it to the global limit.
    int maximumLOD = -1;
    /// The limit for shaders that set none.
    static int globalMaximumLOD;

private:
    std::vector<std::pair<std::string, std::string>> m_Tags;
};

/// Shaders that are prepared ahead of their first use, so that this does not stall a frame.
class ShaderVariantCollection : public Asset
{
public:
    void WarmUp() { m_IsWarmedUp = true; }
    bool isWarmedUp() const { return m_IsWarmedUp; }

    std::vector<Ref<Shader>> shaders;

private:
    bool m_IsWarmedUp = false;
};

} // namespace Engine
