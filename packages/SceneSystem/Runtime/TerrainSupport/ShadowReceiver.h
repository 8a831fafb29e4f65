#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapOptimizationOption.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Marks a component that changes the renderers below it at run time.
class ITerrainRendererModifier : public virtual Object
{
};

} // namespace Palomir::SceneSystem::TerrainSupport

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

/// Prepares the meshes that receive a projective shadow, for a shadow manager that the game code installs. While the
/// game plays and a manager is installed when it is created, it hides its mesh renderers on the manager's invisible
/// layer and registers with the manager, which switches them on and off through `EnableShadow` and `DisableShadow`.
/// Without a manager its renderers keep their authored state. The objects at or below it are never grouped with
/// templates.
class ShadowReceiver : public Behaviour, public ITerrainRendererModifier, public TerrainIgnoreTemplateGroup
{
    PMR_DESCRIBED;

public:
    /// What the game code implements.
    class IShadowReceiverManager : public virtual Object
    {
    public:
        /// The layer of a receiver that shows its shadow.
        virtual int shadowReceiveLayer() const = 0;
        /// The layer of a receiver that is hidden.
        virtual int invisibleLayer() const = 0;
        virtual void AddReceiver(const Ref<ShadowReceiver>& receiver) = 0;
        virtual void RemoveReceiver(const Ref<ShadowReceiver>& receiver) = 0;
    };

    static Ref<IShadowReceiverManager>& shadowReceiverManager();

    /// Shows the meshes on the receive layer, drawn with `material`.
    void EnableShadow(const Ref<Material>& material);
    /// Hides the meshes on the invisible layer and clears their property blocks.
    void DisableShadow();

    bool isShadowEnabled() const { return m_Enable; }
    const std::vector<Ref<MeshRenderer>>& meshRenderers() const { return m_MeshRendererArray; }

    std::string sortingLayerName{"ProjectiveShadow"};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Ref<MeshRenderer>> m_MeshRendererArray;
    bool m_Enable = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
