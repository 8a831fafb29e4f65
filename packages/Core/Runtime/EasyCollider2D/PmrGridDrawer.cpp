/*
 * Builds a board of cells ringed by border pieces from two template transforms, and sets the
 * materials of a finished board. The names that Build gives its copies are what Paint later reads,
 * so the two must change together: a comma marks a cell and one fixed name marks the border. Build
 * clears the ground root first, so calling it again replaces the board.
 */
#include "Core/Runtime/EasyCollider2D/PmrGridDrawer.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Instantiate.h"

#include <optional>

namespace Palomir::Demo
{
PMR_REFLECT(PmrGridDrawer::MaterialGroup)
{
    PMR_FIELD(cell);
    PMR_FIELD(edge);
    PMR_FIELD(posA);
    PMR_FIELD(posB);
    PMR_FIELD(playerA);
    PMR_FIELD(playerB);
}

PMR_REFLECT(PmrGridDrawer, Behaviour)
{
    PMR_FIELD(m_Template);
    PMR_FIELD(m_BorderTemplate);
    PMR_FIELD(m_GroundRoot);
    PMR_FIELD(m_CellGridMaterialGroup);
    PMR_FIELD(m_CellTileMaterialGroup);
    PMR_FIELD(m_YOffset);
    PMR_FIELD(m_CellHeight);
    PMR_FIELD(m_CellX);
    PMR_FIELD(m_CellZ);
    PMR_FIELD(m_DrawBoard);
    PMR_FIELD(m_DrawBorder);
}

namespace
{
constexpr const char* BorderName = "border";

/// Nothing for an object that is no part of the board.
std::optional<Ref<Material>> MaterialFor(const SceneObject& object, const PmrGridDrawer::MaterialGroup& group)
{
    const std::string& name = object.name();
    const bool isTeamA = object.CompareTag("FightSystem/TeamA");
    const bool hasTeam = isTeamA || object.CompareTag("FightSystem/TeamB");
    if (name == BorderName)
    {
        return group.edge;
    }
    // The prefix counts only together with a team tag. An untagged object falls through to the
    // comma test and is usually left unpainted.
    if (hasTeam && name.starts_with("Pos"))
    {
        return isTeamA ? group.posA : group.posB;
    }
    if (hasTeam && name.starts_with("Player"))
    {
        return isTeamA ? group.playerA : group.playerB;
    }
    // The optional tells an object that is no part of the board from a cell whose material
    // reference is empty.
    return name.find(',') != std::string::npos ? std::optional(group.cell) : std::nullopt;
}
} // namespace

void PmrGridDrawer::Build()
{
    Clear();
    for (int column = 0; column < m_CellX; ++column)
    {
        for (int row = 0; row < m_CellZ; ++row)
        {
            Place(m_Template, Format("{0},{1}", column, row), column, row);
        }
    }
    // The border lies one cell outside the board, and its four corners stay open. A board of 10 by
    // 7 has 70 cells and 2 * 7 + 2 * 10 = 34 border pieces.
    for (int row = 0; row < m_CellZ; ++row)
    {
        Place(m_BorderTemplate, BorderName, -1, row);
        Place(m_BorderTemplate, BorderName, m_CellX, row);
    }
    for (int column = 0; column < m_CellX; ++column)
    {
        Place(m_BorderTemplate, BorderName, column, -1);
        Place(m_BorderTemplate, BorderName, column, m_CellZ);
    }
}

void PmrGridDrawer::Clear()
{
    // Walks a copy of the list, because destroying a child at once changes the root's own. The
    // templates are spared since Build still has to copy them.
    for (const Ref<Transform>& child : std::vector(m_GroundRoot->children()))
    {
        if (child && child != m_Template && child != m_BorderTemplate)
        {
            DestroyImmediate(child->sceneObject());
        }
    }
}

void PmrGridDrawer::Place(const Ref<Transform>& source, std::string name, int column, int row)
{
    const Ref<Transform> copy = Instantiate(source, m_GroundRoot);
    copy->setName(std::move(name));
    copy->setLocalScale({1.0f, m_CellHeight, 1.0f});
    // The half puts the copy in the middle of its cell: column 3 is centred at x 3.5 and covers 3
    // to 4. This is a world position, so moving the ground root beforehand does not shift the
    // board.
    copy->setPosition({static_cast<float>(column) + 0.5f, m_YOffset, static_cast<float>(row) + 0.5f});
    // A copy of an inactive template would otherwise stay hidden.
    copy->sceneObject()->SetActive(true);
}

void PmrGridDrawer::Paint(const MaterialGroup& group)
{
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(true))
    {
        if (const auto material = MaterialFor(*renderer->sceneObject(), group))
        {
            renderer->setSharedMaterial(*material);
        }
    }
}
} // namespace Palomir::Demo
