/*
 * Keeps the byte size and limits of each element type, and the list of pools that low memory
 * empties and reports total up. A pool is created on the first request for its type: it reads its
 * limits through the size lookup, then joins the list. It copies those limits, so sizes have to be
 * registered before that. Both tables are shared by all element types and have no lock.
 */
#include "Core/Runtime/Pools/ArrayPool.h"

#include "Base/Text/Strings.h"
#include "Engine/Application/Application.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/Material.h"

namespace Palomir
{

namespace
{

using SizeLookup = HashMap<const Type*, ArrayPoolInitializeParameters>;

constexpr int k_ReferenceSize = 8;

template <class... Elements>
void AddSizes(SizeLookup& lookup)
{
    (lookup.Add(&TypeOf<Elements>(), {.dataSizeInBytes = sizeof(Elements)}), ...);
}

/// Its first use, which precedes every pool, also subscribes to the low-memory notification.
SizeLookup& s_ArrayDataTypeSizeLookup()
{
    auto& lookup = Immortal<SizeLookup, ArrayPool>();
    if (lookup.empty())
    {
        AddSizes<std::uint8_t, std::int8_t, char16_t, std::uint16_t, std::int16_t, std::int32_t, std::uint32_t, float,
                 double, std::int64_t, std::uint64_t, Vector2, Vector3, Vector4, Color, Color32>(lookup);
        // An array of materials counts 8 bytes per element, the reference alone, not the material
        // it points to.
        lookup.Add(&TypeOf<Material>(), {.dataSizeInBytes = k_ReferenceSize});
        Application::onLowMemory() += &ArrayPool::ReleaseMemory;
    }
    return lookup;
}

std::vector<Ref<IArrayPoolDictionary>>& s_ArrayPoolDictionaries()
{
    return Immortal<std::vector<Ref<IArrayPoolDictionary>>, ArrayPool>();
}

/// Texts and collections are not, since most of their memory lies elsewhere.
bool IsValueType(const Type& type)
{
    return type.isPrimitive() || type.kind() == TypeKind::Enum || type.kind() == TypeKind::Record;
}

} // namespace

void ArrayPool::RegisterArrayDataTypeSize(const Type& type, const ArrayPoolInitializeParameters& initializeParameters)
{
    // The key is the element type, so a class and a reference to it share one entry.
    if (!s_ArrayDataTypeSizeLookup().TryAdd(&ElementTypeOf(type), initializeParameters))
    {
        ThrowDuplicateKey(type.fullName());
    }
}

ArrayPoolInitializeParameters ArrayPool::GetInitializeParameters(const Type& type)
{
    // An unregistered enum counts 8 bytes per element and an unregistered text 32, so 100 texts
    // count 3200 towards `maxBytes`.
    return s_ArrayDataTypeSizeLookup().GetOrDefault(&ElementTypeOf(type),
                                                    IsValueType(type) ? DefaultValueTypeSize : DefaultClassTypeSize);
}

void ArrayPool::ReleaseMemory()
{
    // Walks a copy, because destroying elements may create a pool, and its registration could
    // reallocate the list during the loop.
    for (const Ref<IArrayPoolDictionary>& pool : std::vector(s_ArrayPoolDictionaries()))
    {
        pool->ReleaseMemory();
    }
}

int ArrayPool::totalSizeInBytes()
{
    // Arrays on loan are not included, since a pool subtracts them when it hands them out.
    int total = 0;
    for (const Ref<IArrayPoolDictionary>& pool : s_ArrayPoolDictionaries())
    {
        total += pool->totalSizeInBytes();
    }
    return total;
}

std::string ArrayPool::Summary()
{
    std::string text;
    AppendLine(text, Format("ArrayPool total memory {0}", totalSizeInBytes()));
    for (const Ref<IArrayPoolDictionary>& pool : s_ArrayPoolDictionaries())
    {
        // `count` is the number of different lengths, not of arrays.
        AppendLine(text, Format("\t{0} count = ({1}) total memory = ({2},{3}) useCount = ({4})", pool->name(),
                                pool->arrayLengthCount(), pool->dataSizeInBytes(), pool->totalSizeInBytes(),
                                pool->totalUseCount()));
    }
    return text;
}

void ArrayPool::Register(Ref<IArrayPoolDictionary> arrayPoolDictionary)
{
    s_ArrayPoolDictionaries().push_back(std::move(arrayPoolDictionary));
}

const Type& ArrayPool::ElementTypeOf(const Type& type)
{
    return type.kind() == TypeKind::Reference ? *type.elementType() : type;
}

} // namespace Palomir
