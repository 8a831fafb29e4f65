#pragma once

#include "AssetPackage/Handles.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Ways to use the asset of a finished handle. Each raises `FileNotFoundError` unless the load has succeeded.
class AssetPackageExtends
{
public:
    /// Empty when the asset is not a `T`.
    template <class T>
    static Ref<T> SafeGetAssetObject(const Ref<AssetHandle>& handle)
    {
        RequireSuccess(*handle);
        return handle->GetAssetObject<T>();
    }

    /// Clones the loaded template. The clone takes the handle over, and releases it when it is destroyed. With
    /// `copyName` it has the template's name, without "(Clone)".
    static Ref<SceneObject> CloneAssetReferencedSceneObject(const Ref<AssetHandle>& handle, bool copyName);
    static Ref<SceneObject> CloneAssetReferencedSceneObject(const Ref<AssetHandle>& handle,
                                                            const Ref<Transform>& parent, bool copyName,
                                                            bool instantiateInWorldSpace);

private:
    static void RequireSuccess(const AssetHandle& handle);
};

} // namespace Palomir
