#pragma once

#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Palomir
{

/// Spare render textures, handed out again for a request of the same size, depth and format. The pool never releases
/// what it keeps, and keeps all it is given.
class RenderTexturePool
{
public:
    /// A spare of exactly that kind, the one recycled last first, or a new one named
    /// "<count>_<width>x<height>_depth-<depth>_format-<format>", the count going up by one for each texture made.
    static Ref<RenderTexture> Get(int width, int height, int depth, RenderTextureFormat format);
    /// Lists the texture as spare; one already spare stays listed once.
    static void Recycle(const Ref<RenderTexture>& texture);

    static int s_PoolID() { return GetPoolID(); }

private:
    static std::vector<Ref<RenderTexture>>& s_RenderTexturePool();
    static int& GetPoolID();
};

} // namespace Palomir
