/*
 * Turns a successfully loaded template into a scene object that carries its handle. The load is
 * checked first, then the template is cloned, and a component on the clone takes the handle, which
 * ties the asset's lifetime to that of the clone.
 */
#include "AssetPackageSupport/Runtime/Handles/AssetPackageExtends.h"

#include "AssetPackageSupport/Runtime/Handles/SceneObjectAssetRuntimeReference.h"
#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"

namespace Palomir
{

Ref<SceneObject> AssetPackageExtends::CloneAssetReferencedSceneObject(const Ref<AssetHandle>& handle, bool copyName)
{
    return CloneAssetReferencedSceneObject(handle, nullptr, copyName, false);
}

Ref<SceneObject> AssetPackageExtends::CloneAssetReferencedSceneObject(const Ref<AssetHandle>& handle,
                                                                      const Ref<Transform>& parent, bool copyName,
                                                                      bool instantiateInWorldSpace)
{
    // Raises before anything is cloned, so after a failed load the handle is still the caller's to
    // release.
    const Ref<SceneObject> original = SafeGetAssetObject<SceneObject>(handle);
    Ref<SceneObject> clone = CloneUtility::CloneSceneObject(original, parent, instantiateInWorldSpace);
    // From here on the clone owns the handle: the caller must not release it, and a second clone
    // needs a handle of its own.
    clone->AddComponent<SceneObjectAssetRuntimeReference>()->Initialize(handle);
    if (copyName)
    {
        clone->setName(original->name());
    }
    return clone;
}

void AssetPackageExtends::RequireSuccess(const AssetHandle& handle)
{
    // A load still under way has not succeeded either, so it is refused just like a failed one;
    // wait for the handle first.
    if (!handle.hasSucceeded())
    {
        throw FileNotFoundError(Format("[LoadError] Status={0} AssetPath={1}", handle.status(), handle.assetPath()));
    }
}

} // namespace Palomir
