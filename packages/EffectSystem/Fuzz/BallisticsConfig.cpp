/*
 * Feeds arbitrary bytes to the ballistics config reader and checks whatever it accepts. Input
 * refused with FormatError is a normal outcome; any other exception escapes and ends the run. Each
 * path of an accepted config is then written, read back and compared, and a mismatch aborts, which
 * the fuzzer reports with the input.
 */
#include "Base/Errors.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"

#include <cstdlib>
#include <cstring>

using namespace Palomir;
using namespace Palomir::EffectSystem;

namespace
{

bool SameBits(const void* a, const void* b, size_t size)
{
    // An empty vector may give a null pointer, which memcmp must not receive even for zero bytes.
    return size == 0 || std::memcmp(a, b, size) == 0;
}

/// A path written back and read again must be the same, bit for bit (NaN weights included).
void CheckRoundTrip(const EffectBallisticsPath& path)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    path.Save(writer);
    BinaryReader reader(stream.bytes());
    const Ref<EffectBallisticsPath> read = New<EffectBallisticsPath>();
    read->Load(reader);
    // Nothing may remain, so the reader takes exactly what the writer wrote. The point counts are
    // compared before the points, as && stops there and SameBits never reads past a shorter list.
    const bool same = reader.remaining() == 0 && read->Points.size() == path.Points.size() &&
                      SameBits(read->Points.data(), path.Points.data(), path.Points.size() * sizeof(Vector3)) &&
                      SameBits(read->Weights.data(), path.Weights.data(), path.Weights.size() * sizeof(float)) &&
                      read->PathType == path.PathType && read->EaseFunc == path.EaseFunc &&
                      SameBits(&read->TraceT, &path.TraceT, sizeof(float)) && read->IsRotated == path.IsRotated &&
                      read->AnimationID == path.AnimationID &&
                      SameBits(&read->DesignLength, &path.DesignLength, sizeof(float)) &&
                      read->JsonData == path.JsonData && read->MidPointCount == 0;
    if (!same)
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Ref<EffectBallisticsConfig> config = New<EffectBallisticsConfig>();
    try
    {
        config->Load(ByteSpan(data, size));
    }
    catch (const FormatError&)
    {
        return 0;
    }
    if (config->Paths.size() != static_cast<size_t>(config->CurveCount))
    {
        std::abort();
    }
    for (const Ref<EffectBallisticsPath>& path : config->Paths)
    {
        CheckRoundTrip(*path);
    }
    return 0;
}
