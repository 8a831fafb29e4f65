/*
 * Passes delayed releases on to the memory manager, and gives a resource up when its count comes
 * down to exactly 0.
 */
#include "Core/Runtime/Disposal/RefObject.h"

#include "Core/Runtime/Disposal/MemoryManagerBehaviour.h"

namespace Palomir
{

void RefObjectBase::AutoRelease()
{
    constexpr float k_DefaultDelay = 0.1f;
    AutoRelease(k_DefaultDelay);
}

void RefObjectBase::AutoRelease(float delay)
{
    MemoryManagerBehaviour::DelayRelease(this, delay);
}

void RefObject::Release()
{
    if (--m_ReferencedCount == 0)
    {
        // Keeps this object's memory alive until DeleteSelf has returned, even if that drops the
        // last other Ref.
        const Ref self(this);
        DeleteSelf();
    }
}

} // namespace Palomir
