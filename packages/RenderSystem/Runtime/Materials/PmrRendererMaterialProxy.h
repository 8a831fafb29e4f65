#pragma once

#include "Engine/Rendering/Renderer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Palomir
{

using MaterialList = std::vector<Ref<Material>>;

/// Gives one renderer private copies (clones) of its materials, lets the caller change them, and switches the renderer
/// between them and the shared materials. Clones are made lazily from the runtime shared list, once per change of that
/// list, out of a static pool of at most 64 spare materials; proxies are pooled too, so steady use allocates nothing.
///
/// `Recycle` does not switch the renderer back: a caller whose renderer lives on switches it to the shared materials
/// first. A material index outside the clones raises `RangeError`, and no clone changes.
class PmrRendererMaterialProxy : public virtual Object
{
public:
    static constexpr int k_MaxMaterialInstancePoolSize = 64;

    PmrRendererMaterialProxy();

    static Ref<PmrRendererMaterialProxy> Get();

    /// Reads the renderer's shared materials, which become the runtime list; the renderer is not touched.
    void Initialize(const Ref<Renderer>& renderer);
    /// Makes the caller's list, which is kept and not copied, the runtime list; none means `sharedMaterials` again.
    void SetupExternalMaterials(std::shared_ptr<const MaterialList> externalMaterials);

    void SwitchToInstancedMaterials();
    void SwitchToSharedMaterials();

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetFloat(int pid, float value);
    void SetColor(int pid, Color color);
    void SetFloat(int pid, int materialIndex, float value);
    void SetColor(int pid, int materialIndex, Color color);

    /// Returns the clones, forgets the renderer and goes back to the pool; a free proxy stays as it is.
    void Recycle();

    /// A spare, or a blank material with the default shader. The argument is not used.
    static Ref<Material> GetMaterialFromPool(const Ref<Material>& baseMaterial);
    /// A spare holding the base material's values and shader.
    static Ref<Material> CloneMaterialFromPool(const Ref<Material>& baseMaterial);
    /// Keeps the clone as a spare without its textures, or destroys it when 64 spares are kept.
    static void RecycleMaterialInstance(const Ref<Material>& cloneMaterial);
    static const std::vector<Ref<Material>>& materialInstancePool() { return s_MaterialInstancePool(); }

    Ref<Renderer> renderer;
    /// The proxy's own list for a caller to fill and hand to `SetupExternalMaterials`; emptied on `Recycle`.
    std::shared_ptr<MaterialList> externalSharedMaterials = std::make_shared<MaterialList>();
    MaterialList sharedMaterials;
    MaterialList instancedMaterials;

private:
    static std::vector<Ref<PmrRendererMaterialProxy>>& s_Pool();
    static std::vector<Ref<Material>>& s_MaterialInstancePool();

    const MaterialList& runtimeSharedMaterials() const;
    void MakeClones();
    void ReturnClones();

    std::shared_ptr<const MaterialList> m_RuntimeSharedMaterials; ///< Empty while `sharedMaterials` is the list.
    bool m_InstancedMaterialsDirty = true;
    bool m_IsFree = false; ///< On the pool: a second `Recycle` does nothing.
};

/// One proxy for each renderer of a model, each operation forwarded to all of them in order. `Initialize` does not
/// empty the list first, so a second call without `Recycle` holds two proxies per renderer.
class RendererMaterialProxyGroup : public virtual Object
{
public:
    static Ref<RendererMaterialProxyGroup> Get();

    void Initialize(const std::vector<Ref<Renderer>>& renderers);

    /// The switches pass a renderer that has been destroyed by, so that the others of a group or model still switch.
    void SwitchToInstancedMaterials();
    void SwitchToSharedMaterials();
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetFloat(int pid, float value);
    void SetColor(int pid, Color color);
    void SetFloat(int pid, int materialIndex, float value);
    void SetColor(int pid, int materialIndex, Color color);

    /// Recycles the proxies and goes back to the pool; a free group stays as it is.
    void Recycle();

    const std::vector<Ref<PmrRendererMaterialProxy>>& rendererMaterialProxy() const { return m_RendererMaterialProxy; }

private:
    static std::vector<Ref<RendererMaterialProxyGroup>>& s_Pool();

    std::vector<Ref<PmrRendererMaterialProxy>> m_RendererMaterialProxy;
    bool m_IsFree = false; ///< On the pool: a second `Recycle` does nothing.
};

} // namespace Palomir
