/*
 * Defines both shared change counters; setRectangle advances its own even when the new rectangle
 * equals the old one.
 */
#include "SceneSystem/Runtime/QuadTree/IHasRect.h"

#include "SceneSystem/Runtime/QuadTree/QuadTreeNodeOnce.h"

namespace Palomir::SceneSystem::Quadtree
{

std::uint64_t IHasRect::s_RectangleChanges = 0;
std::uint64_t IHasRectOnce::s_FreezeChanges = 0;

void IHasRect::setRectangle(const Engine::Rect& rectangle)
{
    m_Rectangle = rectangle;
    ++s_RectangleChanges;
}

} // namespace Palomir::SceneSystem::Quadtree
