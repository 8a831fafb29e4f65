#include "SceneSystem/Runtime/QuadTree/IHasRect.h"

namespace Palomir::SceneSystem::Quadtree
{
namespace
{

std::uint64_t& RectangleChangeCount()
{
    static std::uint64_t count = 0;
    return count;
}

} // namespace

void IHasRect::setRectangle(const Engine::Rect& rectangle)
{
    m_Rectangle = rectangle;
    ++RectangleChangeCount();
}

std::uint64_t IHasRect::rectangleChanges()
{
    return RectangleChangeCount();
}

} // namespace Palomir::SceneSystem::Quadtree
