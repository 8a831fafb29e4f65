/*
 * Keeps an ordered list of handlers and asks them in turn for a key's gradient row, stopping at
 * the first that answers.
 */
#include "TextMesh/TextMeshTextureGradient.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(TextMeshTextureGradient)
{
    PMR_FIELD(id);
    PMR_FIELD(uvY);
    PMR_FIELD(mode);
}

GradientTextureRequestEvent& GradientTextureRequestEvent::operator+=(GradientTextureRequest handler)
{
    if (handler)
    {
        m_Handlers.push_back(std::move(handler));
    }
    return *this;
}

GradientTextureRequestEvent& GradientTextureRequestEvent::operator-=(const GradientTextureRequest& handler)
{
    // Finds the first equal handler only: with A, B, A added, removing A leaves B, A, so B is then
    // asked first.
    const auto found = std::find(m_Handlers.begin(), m_Handlers.end(), handler);
    if (found != m_Handlers.end())
    {
        m_Handlers.erase(found);
    }
    return *this;
}

std::optional<TextMeshTextureGradient> GradientTextureRequestEvent::operator()(std::string_view key) const
{
    // Over a snapshot: a handler may add or remove handlers.
    const std::vector<GradientTextureRequest> handlers = m_Handlers;
    for (const GradientTextureRequest& handler : handlers)
    {
        // Tests only that a row came back: one with an empty id still ends the search.
        if (std::optional<TextMeshTextureGradient> answer = handler(key))
        {
            return answer;
        }
    }
    return std::nullopt;
}

} // namespace Engine
