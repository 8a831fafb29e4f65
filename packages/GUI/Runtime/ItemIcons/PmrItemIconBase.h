#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class PmrItemIcon;
class PmrSpriteMaterial;
class PmrSpriteMaterialGroup;
struct PmrSpriteMaterialData;

/// An icon whose parts the game code colours through sprite materials.
class IPmrItemIcon : public virtual Object
{
public:
    virtual const PmrSpriteMaterialData* GetSpriteMaterialData(std::string_view spriteName) const = 0;
    virtual void Apply(const std::string& spriteMaterialGroupID, const std::string& spriteMaterialID,
                       const Ref<Image>& image) = 0;
};

/// The container of one inventory-style icon. Its parts are authored once on a template icon and copied onto an icon
/// only when first asked for; with sorting, the parts stand in the template's order.
class PmrItemIconBase : public Behaviour, public IPmrItemIcon
{
    PMR_DESCRIBED;

public:
    /// One authored part of an icon.
    struct DynamicChildNodes
    {
        Ref<Transform> target;
        std::string name;
        std::int32_t siblingIndex = -1; ///< -1: the position in the list.

        void SyncName();
    };

    /// A part waiting to be put into order.
    struct DynamicChild
    {
        Ref<Transform> target;
        std::int32_t siblingIndex = 0;
    };

    using Behaviour::GetComponent;

    /// The part of that name: this icon's own, or a copy of the template's made now. Raises `KeyError` when neither
    /// has it.
    virtual Ref<Transform> GetChildTransform(const std::string& index);
    /// The component on that part, or null when the part is missing.
    template <class T>
    Ref<T> GetComponent(const std::string& nodeName)
    {
        const Ref<Transform> part = GetChildTransform(nodeName);
        return part ? part->GetComponent<T>() : nullptr;
    }
    /// Only for a part that exists already: this never makes one.
    virtual void SetChildActive(const std::string& index, bool active);
    static void SetChildActive(const Ref<Transform>& child, bool active);
    void InitSelfChildNodes();
    /// This icon's own parts by name, built on first use.
    const HashMap<std::string, DynamicChildNodes>& dynamicChildNodes();
    const Ref<PmrSpriteMaterialGroup>& spriteMaterialGroup() const { return m_SpriteMaterialGroup; }

    const PmrSpriteMaterialData* GetSpriteMaterialData(std::string_view spriteName) const override;
    void Apply(const std::string& spriteMaterialGroupID, const std::string& spriteMaterialID,
               const Ref<Image>& image) override;

    Ref<Transform> m_ItemRoot;
    Ref<PmrItemIcon> templatePrototype;
    std::vector<DynamicChildNodes> m_DynamicChildNodes;
    bool m_ShouldSort = false;
    Ref<PmrSpriteMaterialGroup> m_SpriteMaterialGroup;
    Ref<PmrSpriteMaterial> m_SpriteMaterial;

protected:
    void OnDisable() override;
    /// Makes the copy of a template part.
    virtual Ref<Transform> CreateChild(const DynamicChildNodes& prototype);

private:
    static bool s_DynamicChildComparison(const DynamicChild& a, const DynamicChild& b);
    Routine SortRoutine();
    void SortListedParts();
    Ref<Transform> itemRoot();

    std::optional<HashMap<std::string, DynamicChildNodes>> m_DynamicChildNodesPrototype;
    std::optional<std::vector<DynamicChild>> m_DynamicChildList;
    HashMap<std::string, Ref<Transform>> m_DynamicChildrenLookup;
    RoutineHandle m_SortRoutine;
    bool m_HasInitSelfChildNodes = false;
};

} // namespace Palomir
