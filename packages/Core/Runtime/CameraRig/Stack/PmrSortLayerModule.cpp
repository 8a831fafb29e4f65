/*
 * Looks up the order counter of a sort layer, and makes it at the first request.
 */
#include "Core/Runtime/CameraRig/Stack/PmrSortLayerModule.h"

namespace Palomir
{

Ref<PmrSortOrderModule> PmrSortLayerModule::GetSortOrderModule(int layerIndex)
{
    // A reference into the map, so the assignment below stores the new counter there.
    Ref<PmrSortOrderModule>& orders = m_SortOrders[layerIndex];
    if (!orders)
    {
        orders = New<PmrSortOrderModule>();
    }
    return orders;
}

} // namespace Palomir
