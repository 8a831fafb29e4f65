/*
 * Turns texts and types into numeric ids, and hands out shared empty lists. A type's id is worked
 * out from its full name through the text path, so a type and a text equal to its name have the
 * same id. The 32-bit ids are kept in two caches that are only added to, while the short id is
 * computed anew on each call.
 */
#include "Core/Runtime/Checksums/PmrUtils.h"

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Core/Runtime/Checksums/CrcUtils.h"

namespace Palomir
{

namespace
{

struct IdCaches
{
    HashMap<std::string, int> s_StringIDCache;
    HashMap<const Type*, int> s_TypeIDCache;
};

} // namespace

int PmrUtils::StringToID(std::string_view text)
{
    auto& cache = Immortal<IdCaches>().s_StringIDCache;
    if (const int* known = cache.Find(text))
    {
        return *known;
    }
    // The cast keeps the bits, so a check of 0xFFFFFFFF becomes -1. Two texts with the same check
    // get the same id, and nothing here detects that.
    const int id = static_cast<int>(CrcUtils::GetCrc32(text));
    cache.Add(std::string(text), id);
    return id;
}

int PmrUtils::TypeToID(const Type& type)
{
    auto& cache = Immortal<IdCaches>().s_TypeIDCache;
    if (const int* known = cache.Find(&type))
    {
        return *known;
    }
    const int id = StringToID(type.fullName());
    // The nested call adds to the text cache, not to this one, so `cache` is not changed between
    // the lookup and this line.
    cache.Add(&type, id);
    return id;
}

int PmrUtils::StringToShortID(std::string_view text)
{
    return Crc24Utils::Calculate(AsBytes(text));
}

const std::vector<std::string>& PmrUtils::emptyStringArray()
{
    return Immortal<std::vector<std::string>, PmrUtils>();
}

const std::vector<int>& PmrUtils::emptyIntArray()
{
    return Immortal<std::vector<int>, PmrUtils>();
}

const std::vector<float>& PmrUtils::emptyFloatArray()
{
    return Immortal<std::vector<float>, PmrUtils>();
}

} // namespace Palomir
