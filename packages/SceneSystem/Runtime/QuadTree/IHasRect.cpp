#include "SceneSystem/Runtime/QuadTree/IHasRect.h"

namespace Palomir::SceneSystem::Quadtree
{

std::uint64_t IHasRect::s_RectangleChanges = 0;

void IHasRect::setRectangle(const Engine::Rect& rectangle)
{
    m_Rectangle = rectangle;
    ++s_RectangleChanges;
}

} // namespace Palomir::SceneSystem::Quadtree
