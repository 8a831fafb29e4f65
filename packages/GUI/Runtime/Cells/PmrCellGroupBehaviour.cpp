/*
 * Looks up, clones, shows and hides the cells of a group for the templates in the header. Those
 * grow the list through CloneFirstCell and switch cells through SetCellActive, and both rely on
 * CellAt to reject a bad index.
 */
#include "GUI/Runtime/Cells/PmrCellGroupBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Extensions/CloneUtility.h"

#include <string>

namespace Palomir
{

PMR_REFLECT(PmrCellGroupBehaviour, Behaviour)
{
    PMR_FIELD(NeedAutoCreateChildCode);
    PMR_FIELD(m_cellAry);
}

PMR_REFLECT(PmrCellGroupScriptProviderBehaviour, PmrCellGroupBehaviour)
{
}

const Ref<PmrCellWidgetBehaviour>& PmrCellGroupScriptProviderBehaviour::CellAt(int index) const
{
    if (index < 0 || index >= std::ssize(m_cellAry))
    {
        throw RangeError("cell index " + std::to_string(index) + " is outside the " + std::to_string(m_cellAry.size()) +
                         " cells");
    }
    // The reference points into the list, so it must not be used after the list grows.
    return m_cellAry[static_cast<std::size_t>(index)];
}

Ref<PmrCellWidgetBehaviour> PmrCellGroupScriptProviderBehaviour::CloneFirstCell() const
{
    // An empty group raises RangeError here, so at least one authored cell is needed.
    const Ref<PmrCellWidgetBehaviour>& first = CellAt(0);
    const Ref<SceneObject> clone =
        CloneUtility::CloneSceneObject(first->sceneObject(), first->transform()->parent(), false);
    return clone->GetComponent<PmrCellWidgetBehaviour>();
}

void PmrCellGroupScriptProviderBehaviour::SetCellActive(int index, bool active)
{
    const Ref<IPmrCellWidgetScript> script = GetCell<IPmrCellWidgetScript>(index);
    // With 5 cells and 3 scripts, index 3 is refused although the cell exists.
    if (!script)
    {
        throw RangeError("cell index " + std::to_string(index) + " has no script");
    }
    CellAt(index)->sceneObject()->SetActive(active);
}

void PmrCellGroupScriptProviderBehaviour::SetAllCellActive(bool active)
{
    for (const Ref<PmrCellWidgetBehaviour>& cell : m_cellAry)
    {
        cell->sceneObject()->SetActive(active);
    }
}

void PmrCellGroupScriptProviderBehaviour::SetCellActiveBySubIndex(bool isActive, int index)
{
    for (int i = 0; i < std::ssize(m_cellAry); ++i)
    {
        // With 4 cells, index 1 and true, cells 0 and 1 are shown and 2 and 3 hidden; index -1
        // gives them all the opposite flag.
        m_cellAry[static_cast<std::size_t>(i)]->sceneObject()->SetActive(i <= index ? isActive : !isActive);
    }
}

} // namespace Palomir
