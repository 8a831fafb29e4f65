/*
 * Registers RendererData for reflection under its base, with no fields of its own.
 */
#include "RenderSystem/Runtime/Pipeline/RendererData.h"

#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT(RendererData, UniversalRendererData)
{
}

} // namespace BRASK::RP
