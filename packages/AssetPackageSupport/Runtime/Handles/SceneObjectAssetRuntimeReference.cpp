/*
 * Keeps the template's handle in a holder made on first use and releases it from `OnDestroy` or
 * the destructor, whichever comes first.
 */
#include "AssetPackageSupport/Runtime/Handles/SceneObjectAssetRuntimeReference.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(SceneObjectAssetRuntimeReference, Behaviour)
{
}

SceneObjectAssetRuntimeReference::~SceneObjectAssetRuntimeReference()
{
    ReleaseHandle(); // A clone that was never active gets no OnDestroy.
}

void SceneObjectAssetRuntimeReference::Initialize(Ref<AssetHandle> handle)
{
    if (!m_AssetHandleHolder)
    {
        m_AssetHandleHolder = New<AssetHandleHolder>();
    }
    m_AssetHandleHolder->Set(std::move(handle));
}

void SceneObjectAssetRuntimeReference::ReleaseHandle()
{
    // The member is emptied first, so the destructor finds nothing left to release after
    // `OnDestroy`.
    if (const Ref<AssetHandleHolder> holder = std::exchange(m_AssetHandleHolder, nullptr))
    {
        holder->Release();
    }
}

} // namespace Palomir
