#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::Demo
{
/// A sample: lays out a battle board of one-metre cells with a border, and paints it.
class PmrGridDrawer : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// One look of the board.
    struct MaterialGroup
    {
        Ref<Material> cell;
        Ref<Material> edge;
        Ref<Material> posA;
        Ref<Material> posB;
        Ref<Material> playerA;
        Ref<Material> playerB;
    };

    /// Replaces everything under the ground root but the two templates with a new board at the world's origin.
    void Build();

    /// Paints the mesh renderers below this component, inactive ones too, by their objects' names and team tags.
    void ToGridMaterialGroup() { Paint(m_CellGridMaterialGroup); }
    void ToTileMaterialGroup() { Paint(m_CellTileMaterialGroup); }

private:
    void Clear();
    void Place(const Ref<Transform>& source, std::string name, int column, int row);
    void Paint(const MaterialGroup& group);

    Ref<Transform> m_Template;
    Ref<Transform> m_BorderTemplate;
    Ref<Transform> m_GroundRoot;
    MaterialGroup m_CellGridMaterialGroup;
    MaterialGroup m_CellTileMaterialGroup;
    float m_YOffset = 0.1f;
    float m_CellHeight = 0.2f;
    int m_CellX = 10;
    int m_CellZ = 7;
    bool m_DrawBoard = true; ///< These two are authored, but Build does not consult them.
    bool m_DrawBorder = true;
};
} // namespace Palomir::Demo
