#include "Base/Errors.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Rendering/ImageDecoder.h"

using namespace Palomir;

/// The bytes of a downloaded picture, decoded as the raw-image loader decodes them: a damaged or foreign file may only
/// be refused with a format error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EngineLog::setWritesToConsole(false);
    try
    {
        const Ref<Texture2D> texture = ImageDecoder::Decode(ByteSpan(data, size));
        if (texture->width() <= 0 || texture->height() <= 0)
        {
            __builtin_trap();
        }
    }
    catch (const FormatError&)
    {
    }
    return 0;
}
