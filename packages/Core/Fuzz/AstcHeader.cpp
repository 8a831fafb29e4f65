/*
 * Feeds arbitrary bytes to the ASTC loader, which may refuse them with a RangeError but must
 * return true exactly when it sets a texture.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Graphics/TextureUtils.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Palomir;
    try
    {
        Ref<Texture2D> texture;
        const bool isLoaded = TextureUtils::LoadASTC("fuzz", {data, size}, texture);
        if (isLoaded != (texture != nullptr))
        {
            std::abort();
        }
    }
    catch (const RangeError&)
    {
    }
    return 0;
}
