/*
 * Pools objects by their run-time class, keyed by the address of its `Type`. `Get` makes the pool
 * under the type asked for, and `Recycle` looks under the object's own type.
 */
#include "Core/Runtime/Pools/TypeObjectPoolDictionary.h"

namespace Palomir
{

Ref<Object> TypeObjectPoolDictionary::Get(const Type& type)
{
    constexpr int k_PoolSize = 32;
    const auto pool = ObjectPoolDictionaryUtils::GetPool(m_FreeCache, &type, k_PoolSize, [&] { return type.name(); });
    return ObjectPoolExtensions::Get(pool, [&] { return type.CreateObject(); });
}

void TypeObjectPoolDictionary::Recycle(const Ref<Object>& object)
{
    ObjectPoolDictionaryUtils::Recycle(m_FreeCache, &object->GetType(), object);
}

void TypeObjectPoolDictionary::GetSummary(std::string& text)
{
    ObjectPoolDictionaryUtils::GetSummary(*this, m_FreeCache, text);
}

void RecyclableObjectDictionary::Recycle(const Ref<IRecyclableObject>& object)
{
    // The action runs before the push, so the object is reset before it can be handed out again.
    ObjectPoolDictionaryUtils::Recycle(m_FreeCache, &object->GetType(), object,
                                       [](const Ref<IRecyclableObject>& kept) { kept->OnRecycle(); });
}

} // namespace Palomir
