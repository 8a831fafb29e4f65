#include "TextMesh/MeshText.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Material.h"
#include "TextMesh/MeshTextSettings.h"

#include <algorithm>
#include <vector>

namespace Engine
{

PMR_REFLECT(MeshText, Graphic)
{
    PMR_FIELD(m_Text);
    PMR_FIELD(m_FontSize);
    PMR_FIELD(m_FontSharedMaterial);
    PMR_FIELD(outlineColor);
    PMR_FIELD(enableVertexGradient);
    PMR_FIELD(colorGradient);
    PMR_FIELD(colorMode);
    PMR_PROPERTY(text, setText);
}

namespace
{

std::vector<GradientTextureRequest>& s_GradientTextureRequests()
{
    return Immortal<std::vector<GradientTextureRequest>, MeshText>();
}

} // namespace

void MeshText::AddGradientTextureRequest(GradientTextureRequest handler)
{
    if (handler)
    {
        s_GradientTextureRequests().push_back(std::move(handler));
    }
}

void MeshText::RemoveGradientTextureRequest(const GradientTextureRequest& handler)
{
    std::vector<GradientTextureRequest>& handlers = s_GradientTextureRequests();
    const auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found != handlers.end())
    {
        handlers.erase(found);
    }
}

std::optional<TextMeshTextureGradient> MeshText::RequestGradientTexture(std::string_view key)
{
    // Over a snapshot: a handler may add or remove handlers.
    const std::vector<GradientTextureRequest> handlers = s_GradientTextureRequests();
    for (const GradientTextureRequest& handler : handlers)
    {
        if (std::optional<TextMeshTextureGradient> answer = handler(key))
        {
            return answer;
        }
    }
    return std::nullopt;
}

float MeshText::fontSize() const
{
    return m_FontSize > 0 ? m_FontSize : MeshTextSettings::current()->defaultFontSize;
}

} // namespace Engine

namespace Engine
{

void MeshText::setFontSharedMaterial(Ref<Material> material)
{
    setMaterial(material);
    m_FontSharedMaterial = std::move(material);
}

} // namespace Engine
