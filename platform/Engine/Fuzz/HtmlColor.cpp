#include "Engine/Maths/Color.h"

#include <cstdlib>
#include <string>

using namespace Engine;

/// Reads the bytes as an HTML colour. A colour that is read has every channel within [0, 1], and its own
/// hexadecimal text reads back as the same colour.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Color> color = Color::TryParseHtml({reinterpret_cast<const char*>(data), size});
    if (!color)
    {
        return 0;
    }
    for (const float Color::* channel : Color::Components)
    {
        if (!((*color).*channel >= 0.0f && (*color).*channel <= 1.0f))
        {
            std::abort();
        }
    }
    const std::optional<Color> again = Color::TryParseHtml("#" + color->ToHtmlStringRGBA());
    if (!again || *again != *color)
    {
        std::abort();
    }
    return 0;
}
