#pragma once

#include "Base/Callbacks/Delegate.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

namespace Palomir
{

class SpawnPool;
class TemplatePool;

enum class TemplatePoolType
{
    SetActive = 0,     ///< Despawned instances are deactivated.
    NoneOperation = 1, ///< They stay active.
    CreateByCode = 2,  ///< The game sets the pool's creator itself.
    InActiveRoot = 3,  ///< They stay active, for a pool whose root is inactive.
};

enum class PooledAssetType
{
    SceneObject = 0,
    Effect = 1,
    CreateByCode = 2,
    Attachment = 3,
};

/// Makes the template pool for a template.
using TemplatePoolCreator = Func<Ref<TemplatePool>(const Ref<Transform>&)>;
/// Wraps an instance that has just been spawned.
using PooledAssetCreator = Func<Ref<PooledAsset>(const Ref<SpawnPool>&, const Ref<Component>&)>;

/// Decides which classes a spawn pool uses for its template pools and its pooled assets.
class ISpawnPoolCreatorProvider : public virtual Object
{
public:
    virtual TemplatePoolCreator GetTemplatePoolCreator(TemplatePoolType type) = 0;
    virtual PooledAssetCreator GetPooledAssetCreator(PooledAssetType type) = 0;
};

/// The provider that answers the plain classes for every type.
class SpawnPoolCreator : public ISpawnPoolCreatorProvider
{
public:
    static Ref<TemplatePool> CreateTemplatePool(const Ref<Transform>& template_);
    static Ref<TemplatePool> CreateNOOPTemplatePool(const Ref<Transform>& template_);
    static Ref<PooledAsset> CreatePooledAsset(const Ref<SpawnPool>& spawnPool, const Ref<Component>& component);

    TemplatePoolCreator GetTemplatePoolCreator(TemplatePoolType type) override;
    PooledAssetCreator GetPooledAssetCreator(PooledAssetType type) override;
};

/// The framework's provider, which tells the types apart. It has no creator for `CreateByCode`.
class PmrSpawnPoolCreator : public SpawnPoolCreator
{
public:
    static Ref<PooledAsset> CreateEffectPooledAsset(const Ref<SpawnPool>& spawnPool, const Ref<Component>& component);
    static Ref<PooledAsset> CreateEffectPooledAsset(const Ref<SpawnPool>& spawnPool,
                                                    const Ref<SceneObject>& sceneObject);
    static Ref<PooledAsset> CreateAttachmentPooledAsset(const Ref<SpawnPool>& spawnPool,
                                                        const Ref<Component>& component);

    TemplatePoolCreator GetTemplatePoolCreator(TemplatePoolType type) override;
    PooledAssetCreator GetPooledAssetCreator(PooledAssetType type) override;
};

/// Holds the provider. The game installs one before the first spawn pool wakes.
class PmrPoolSystemFactory
{
public:
    /// Empty until it is set.
    static Ref<ISpawnPoolCreatorProvider>& spawnPoolCreator();
    static void SetProvider(Ref<ISpawnPoolCreatorProvider> provider) { spawnPoolCreator() = std::move(provider); }
};

} // namespace Palomir
