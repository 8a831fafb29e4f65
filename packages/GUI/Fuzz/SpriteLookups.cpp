#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Engine/Log/EngineLog.h"
#include "GUI/Runtime/Sprites/SpriteConfig.h"

#include <filesystem>
#include <unistd.h>

using namespace Palomir;

namespace
{

/// One file per process, which each input overwrites.
const std::string& InputPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("SpriteLookups-" + std::to_string(getpid()) + ".bytes")).string();
    return path;
}

/// Reads the bytes with one of the two readers, allowing only the errors that damaged data may raise, then looks up.
void ReadAndLookUp(bool asAnimations)
{
    const Ref<SpriteConfig> config = SpriteConfig::Instance();
    try
    {
        if (asAnimations)
        {
            config->ReadSpriteAnimation("", InputPath());
        }
        else
        {
            config->ReadSpriteAtlas("", InputPath());
        }
    }
    catch (const FormatError&)
    {
        // Truncated, or a count that cannot be.
    }
    catch (const ArgumentError&)
    {
        // A text index outside the file's table, or a name listed twice.
    }
    if (const Ref<SpriteData> atlas = config->GetSpriteData())
    {
        atlas->LookupSprite("a", ".png");
        atlas->LookupSprite("a", ".jpg");
        atlas->LookupSprite("", "");
    }
    config->LookupSpriteAnimation("a");
    config->LookupSpriteAnimation("");
}

} // namespace

/// The first byte picks the reader, and the version the file must carry; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EngineLog::setWritesToConsole(false);
    if (size == 0)
    {
        return 0;
    }
    const bool asAnimations = (data[0] & 1) != 0;
    SpriteData::s_FileVersion = data[0] >> 1;
    File::WriteAllBytes(InputPath(), ByteSpan(data + 1, size - 1));
    ReadAndLookUp(asAnimations);
    return 0;
}
