#pragma once

#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Keeps the template that its object was cloned from loaded, and with it all that the clone shares with the template,
/// for as long as the clone exists.
class SceneObjectAssetRuntimeReference final : public Behaviour
{
public:
    ~SceneObjectAssetRuntimeReference() override;

    /// Takes the handle over.
    void Initialize(Ref<AssetHandle> handle);

protected:
    void OnDestroy() override { ReleaseHandle(); }

private:
    void ReleaseHandle();

    Ref<AssetHandleHolder> m_AssetHandleHolder;
};

} // namespace Palomir
