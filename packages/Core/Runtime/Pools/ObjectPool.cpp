/*
 * Holds the parts of a pool that do not depend on its element type: registration with the
 * statistics, and the two reports of misuse.
 */
#include "Core/Runtime/Pools/ObjectPool.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

ObjectPoolBase::ObjectPoolBase(std::string poolType, int maxPoolSize) : m_MaxPoolSize(maxPoolSize)
{
    ObjectPoolStatistics::Register(this, std::move(poolType));
}

void ObjectPoolBase::RaiseEmpty()
{
    // Reached from `Pop` on an empty stack; `TryGet` looks first.
    throw InvalidOperationError("The pool is empty.");
}

void ObjectPoolBase::ReportSecondRelease(std::size_t elementHash)
{
    EngineLog::Error(Format("Internal error. Trying to destroy {0} object that is already released to pool.{1}",
                            static_cast<int>(elementHash), ""));
}

} // namespace Palomir
