#pragma once

#include "Base/Objects/Ref.h"

#include <string>

namespace Palomir
{

/// A pool that counts its elements, as the statistics see it.
class IObjectPool : public virtual Object
{
public:
    /// The elements that the pool has made and not dropped, in use or not.
    virtual int countAll() const = 0;
    /// The elements that wait in the pool.
    virtual int countInactive() const = 0;
    virtual void ClearObjectPool() = 0;
};

/// The register of all pools. It holds each of them for the life of the process.
class ObjectPoolStatistics
{
public:
    /// Under the full name of the pool's own type, which is not known yet inside a base class's constructor.
    static void Register(const Ref<IObjectPool>& objectPool);
    static void Register(const Ref<IObjectPool>& objectPool, const Type& objectType);
    static void Register(const Ref<IObjectPool>& objectPool, std::string objectTypeName);

    /// Appends a heading and one line of counts per pool, in order of registration.
    static void GetStatistics(std::string& text);

    /// Empties every pool. Nothing else does, not even a low-memory warning.
    static void ClearObjectPools();
};

} // namespace Palomir
