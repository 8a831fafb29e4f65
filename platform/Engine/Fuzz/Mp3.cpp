/*
 * Feeds arbitrary bytes to the MP3 reader, accepting FormatError as the only exception.
 */
#include "Base/Errors.h"
#include "Engine/Audio/Mp3Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        Engine::Mp3Reader::Read({data, size});
    }
    catch (const Engine::FormatError&)
    {
        return 0;
    }
    return 0;
}
