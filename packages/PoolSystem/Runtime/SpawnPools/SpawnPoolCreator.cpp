/*
 * Turns the pool and asset types chosen for a spawn pool into factory functions. A provider
 * answers each type with a callable, and calling that makes the template pool or pooled asset. The
 * base provider gives the same answer whatever the type, while PmrSpawnPoolCreator switches on it.
 * PmrPoolSystemFactory keeps the installed provider in one shared slot.
 */
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolCreator.h"

#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

namespace Palomir
{

PMR_REFLECT_ENUM(TemplatePoolType, SetActive, NoneOperation, CreateByCode, InActiveRoot);
PMR_REFLECT_ENUM(PooledAssetType, SceneObject, Effect, CreateByCode, Attachment);

Ref<TemplatePool> SpawnPoolCreator::CreateTemplatePool(const Ref<Transform>& template_)
{
    return TemplatePool::Get(template_);
}

Ref<TemplatePool> SpawnPoolCreator::CreateNOOPTemplatePool(const Ref<Transform>& template_)
{
    return NOOPTemplatePool::Get(template_);
}

Ref<PooledAsset> SpawnPoolCreator::CreatePooledAsset(const Ref<SpawnPool>& spawnPool, const Ref<Component>& component)
{
    return PooledAsset::Create(spawnPool, component->sceneObject());
}

// Ignores the type, so even CreateByCode gets the plain pool here.
TemplatePoolCreator SpawnPoolCreator::GetTemplatePoolCreator(TemplatePoolType type)
{
    return &CreateTemplatePool;
}

PooledAssetCreator SpawnPoolCreator::GetPooledAssetCreator(PooledAssetType type)
{
    return &CreatePooledAsset;
}

Ref<PooledAsset> PmrSpawnPoolCreator::CreateEffectPooledAsset(const Ref<SpawnPool>& spawnPool,
                                                              const Ref<Component>& component)
{
    return CreateEffectPooledAsset(spawnPool, component->sceneObject());
}

Ref<PooledAsset> PmrSpawnPoolCreator::CreateEffectPooledAsset(const Ref<SpawnPool>& spawnPool,
                                                              const Ref<SceneObject>& sceneObject)
{
    return PooledAsset::Create<EffectPooledAsset>(spawnPool, sceneObject);
}

Ref<PooledAsset> PmrSpawnPoolCreator::CreateAttachmentPooledAsset(const Ref<SpawnPool>& spawnPool,
                                                                  const Ref<Component>& component)
{
    return PooledAsset::Create<AttachmentPooledAsset>(spawnPool, component->sceneObject());
}

TemplatePoolCreator PmrSpawnPoolCreator::GetTemplatePoolCreator(TemplatePoolType type)
{
    switch (type)
    {
    case TemplatePoolType::SetActive:
        return &CreateTemplatePool;
    case TemplatePoolType::NoneOperation:
    // Shares the class that skips deactivation, because under an inactive root the instances need
    // no switching off of their own.
    case TemplatePoolType::InActiveRoot:
        return &CreateNOOPTemplatePool;
    // CreateByCode lands here, so callers must check for an empty creator before calling it.
    default:
        return nullptr;
    }
}

PooledAssetCreator PmrSpawnPoolCreator::GetPooledAssetCreator(PooledAssetType type)
{
    switch (type)
    {
    case PooledAssetType::SceneObject:
        return &CreatePooledAsset;
    case PooledAssetType::Effect:
        // CreateEffectPooledAsset is overloaded, so its bare address would be ambiguous for Func;
        // the lambda settles on the overload that takes a Component.
        return [](const Ref<SpawnPool>& pool, const Ref<Component>& instance) {
            return CreateEffectPooledAsset(pool, instance);
        };
    case PooledAssetType::Attachment:
        return &CreateAttachmentPooledAsset;
    default:
        return nullptr;
    }
}

Ref<ISpawnPoolCreatorProvider>& PmrPoolSystemFactory::spawnPoolCreator()
{
    // Handed out by reference, so that SetProvider can assign to the slot later callers read.
    return Immortal<Ref<ISpawnPoolCreatorProvider>, PmrPoolSystemFactory>();
}

} // namespace Palomir
