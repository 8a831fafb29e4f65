#pragma once

#include "Core/Runtime/Disposal/RefObject.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include <vector>

namespace Palomir
{

/// Releases counted objects after a delay, late in the frame, and holds them until then. The error of a `Release` ends
/// that walk; the failed request is not repeated and the others stay.
class MemoryManagerBehaviour : public SingletonBehaviour<MemoryManagerBehaviour>
{
public:
    /// `delay` is in seconds of unscaled time.
    static void DelayRelease(Ref<IRef> object, float delay);

    /// Carries out every request now, also those that the releases make. It is done at quit too.
    void ReleaseAll();
    void ReleaseAssetBundleReference() { ReleaseAll(); }

protected:
    void LateUpdate() override;
    void OnApplicationQuit() override { ReleaseAll(); }

private:
    struct DelayReleaseRef
    {
        float m_OutdatedTime = 0.0f;
        Ref<IRef> m_Object; ///< Empty once released.
    };

    void ReleaseWhere(FunctionRef<bool(const DelayReleaseRef&)> isDue);
    void RemoveReleased();

    std::vector<DelayReleaseRef> m_ManagedObjectArray;
};

} // namespace Palomir
