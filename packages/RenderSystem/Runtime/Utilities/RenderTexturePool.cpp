/*
 * Lends out render textures and takes them back through one shared list. `Get` removes the texture
 * it returns from that list, so a texture has one user until `Recycle` lists it again; one that is
 * never recycled is simply no longer known to the pool.
 */
#include "RenderSystem/Runtime/Utilities/RenderTexturePool.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <algorithm>

namespace Palomir
{

Ref<RenderTexture> RenderTexturePool::Get(int width, int height, int depth, RenderTextureFormat format)
{
    std::vector<Ref<RenderTexture>>& spares = s_RenderTexturePool();
    // Walking from the end finds the latest spare first, and lets an empty entry be erased without
    // shifting those still to be visited. Empty entries beyond the match stay until a later search
    // reaches them.
    for (std::ptrdiff_t index = std::ssize(spares) - 1; index >= 0; --index)
    {
        const Ref<RenderTexture>& spare = spares[static_cast<std::size_t>(index)];
        if (!spare)
        {
            spares.erase(spares.begin() + index);
            continue;
        }
        if (spare->width() == width && spare->height() == height && spare->depth() == depth &&
            spare->format() == format)
        {
            // `spare` refers to the list element itself, so the texture is copied out before the
            // erase invalidates that reference.
            Ref<RenderTexture> found = spare;
            spares.erase(spares.begin() + index);
            return found;
        }
    }
    Ref<RenderTexture> texture = New<RenderTexture>(width, height, depth, format);
    const int id = ++GetPoolID();
    texture->setName(Format("{0}_{1}x{2}_depth-{3}_format-{4}", id, width, height, depth, format));
    return texture;
}

void RenderTexturePool::Recycle(const Ref<RenderTexture>& texture)
{
    // A texture listed twice would go to two users.
    std::vector<Ref<RenderTexture>>& spares = s_RenderTexturePool();
    if (!texture || std::ranges::find(spares, texture) != spares.end())
    {
        return;
    }
    spares.push_back(texture);
}

std::vector<Ref<RenderTexture>>& RenderTexturePool::s_RenderTexturePool()
{
    return Immortal<std::vector<Ref<RenderTexture>>, RenderTexturePool>();
}

int& RenderTexturePool::GetPoolID()
{
    return Immortal<int, RenderTexturePool>();
}

} // namespace Palomir
