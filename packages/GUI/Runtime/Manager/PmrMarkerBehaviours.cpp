/*
 * Registers both behaviours for reflection; the layer behaviour lists no fields, the widget canvas
 * lists its two arrays.
 */
#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Manager/PmrCanvasLayerBehaviour.h"
#include "GUI/Runtime/Manager/PmrWidgetCanvas.h"

namespace Palomir
{

PMR_REFLECT(PmrCanvasLayerBehaviour, Behaviour)
{
}

PMR_REFLECT(PmrWidgetCanvas, PmrBehaviourInternal)
{
    PMR_FIELD(m_CanvasArray);
    PMR_FIELD(m_CamerasArray);
}

} // namespace Palomir
