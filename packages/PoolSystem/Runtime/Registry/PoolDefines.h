#pragma once

namespace Palomir
{

/// The names of the standard spawn pools. Author them as `poolName`: a name taken from the root would lose its "Pool".
struct PreDefinedSpawnPools
{
    static constexpr const char* ClientDropObject = "[Pool]ClientDropObject";
    static constexpr const char* ShadowNode = "[Pool]ShadowNode";
    static constexpr const char* HUDText = "[Pool]HUDText";
    static constexpr const char* HUDHeadOver = "[Pool]HUDHeadOver";
    static constexpr const char* Effects = "[Pool]GameEffect";
    static constexpr const char* Attachments = "[Pool]Attachments";
    static constexpr const char* FlowObjects = "[Pool]FlowObjects";
    static constexpr const char* HUD3D = "[Pool]HUD3D";
    static constexpr const char* DropObjectEffect = "[Pool]DropObjectEffect";
    static constexpr const char* HitEffect = "[Pool]HitEffect";
    static constexpr const char* UIEffect = "[Pool]UIEffect";
    static constexpr const char* UI3D = "[Pool]UI3D";
    static constexpr const char* UISkeleton = "[Pool]UISkeleton";
};

/// The names of the standard options in `SpawnPool::runtimeTemplatePoolConfig`.
struct PredefinedTemplatePoolRuntimeConfig
{
    static constexpr const char* PlayerSkillEffect = "<PlayerSkillEffect>";
    static constexpr const char* PlayerModelEffect = "<PlayerModelEffect>";
    static constexpr const char* PlayerAttachment = "<PlayerAttachment>";
    static constexpr const char* Lua = "<Lua>";
};

/// The standard keys of transform pools, and the spawn pools of actor bodies.
struct PoolDefines
{
    static constexpr int PoolID_None = -1;
    static constexpr int PoolID_EffectObject = 0;
    static constexpr const char* SkeletonActorBodySpawnPool = "SkeletonActorBody";
    static constexpr const char* ModelActorBodySpawnPool = "ModelActorBody";
};

} // namespace Palomir
