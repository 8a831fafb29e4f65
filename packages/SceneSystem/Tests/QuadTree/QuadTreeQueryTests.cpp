#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "SceneSystem/Tests/QuadTree/ReferenceNodes.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>

namespace Palomir::SceneSystem::Quadtree::Tests
{
namespace
{

using Items = std::vector<Ref<LoadItem>>;

constexpr float k_Side = 64.0f;

/// A rectangle across one of the split lines of a 64 tree at (0, 0), so that it stays in the node the line halves:
/// now and then one with a NaN, an infinite or an empty extent, or one whose edge lies on the line.
Engine::Rect RectAcrossALine(std::mt19937& random)
{
    std::uniform_int_distribution<int> line(1, 7);
    std::uniform_real_distribution<float> along(0.0f, 60.0f);
    std::uniform_real_distribution<float> across(0.0f, 3.0f);
    std::uniform_real_distribution<float> size(0.0f, 4.0f);
    std::uniform_int_distribution<int> kind(0, 15);
    const float at = static_cast<float>(line(random)) * 8.0f;
    const float start = at - across(random);
    const float length = size(random);
    Engine::Rect rect = random() % 2 == 0 ? Engine::Rect(start, along(random), 3.0f, length)
                                          : Engine::Rect(along(random), start, length, 3.0f);
    switch (kind(random))
    {
    case 0:
        rect.y = std::numeric_limits<float>::quiet_NaN();
        break;
    case 1:
        rect.width = std::numeric_limits<float>::infinity();
        break;
    case 2:
        rect.height = 0.0f;
        break;
    case 3:
        rect.x = at;
        break;
    case 4:
        rect.x = -0.0f;
        break;
    case 5:
        rect.height = std::numeric_limits<float>::quiet_NaN();
        break;
    default:
        break;
    }
    return rect;
}

/// A window near the tree's lines: now and then one whose edge lies exactly on an item's edge or a split line, an
/// empty one, one with a NaN, or one covering the whole tree.
Engine::Rect RandomWindow(std::mt19937& random, const Items& items)
{
    std::uniform_real_distribution<float> place(-4.0f, 68.0f);
    std::uniform_real_distribution<float> size(0.0f, 24.0f);
    std::uniform_int_distribution<int> kind(0, 11);
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    Engine::Rect window(place(random), place(random), size(random), size(random));
    const Engine::Rect item = items[pick(random)]->Rectangle();
    switch (kind(random))
    {
    case 0:
        window.x = item.xMax();
        break;
    case 1:
        window.setYMax(item.y);
        break;
    case 2:
        window.x = 32.0f;
        window.y = 16.0f;
        break;
    case 3:
        window.width = 0.0f;
        break;
    case 4:
        window.height = std::numeric_limits<float>::quiet_NaN();
        break;
    case 5:
        window = {-1.0f, -1.0f, 70.0f, 70.0f};
        break;
    case 6:
        window.y = std::numeric_limits<float>::quiet_NaN();
        break;
    default:
        break;
    }
    return window;
}

/// Whether the borrowed query gives the items of the query by reference, in the same order.
void ExpectBorrowedAnswersAsReferences(QuadTreeNode<LoadItem>& tree, const Engine::Rect& area, const Items& results)
{
    QuadTreeNode<LoadItem>::BorrowedList borrowed;
    tree.QueryBorrowed(area, borrowed);
    ASSERT_EQ(borrowed.size(), results.size()) << area.ToString();
    for (size_t place = 0; place < borrowed.size(); ++place)
    {
        ASSERT_EQ(*borrowed[place], results[place]) << place;
    }
}

} // namespace

// Nodes holding from one item to many more than a query tests one by one, their items across the split lines with
// NaNs, infinities and edges on the lines, queried by windows that touch items' edges exactly: the packed walk answers
// each window with the object nodes' items in their order, by reference and borrowed alike.
TEST(QuadTree, AnswersAsTheObjectNodesForNodesOfAnyNumberOfItems)
{
    for (int count = 1; count <= 200; count += count < 40 ? 1 : 23)
    {
        SCOPED_TRACE(count);
        std::mt19937 random(static_cast<unsigned>(count));
        const Engine::Rect whole(0, 0, k_Side, k_Side);
        const auto tree = New<QuadTreeNode<LoadItem>>(whole);
        const auto reference = New<ReferenceNode<LoadItem>>(whole);
        Items all;
        for (int index = 0; index < count; ++index)
        {
            all.push_back(New<LoadItem>(RectAcrossALine(random), static_cast<std::uint32_t>(index)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        // Rectangles set after insertion can hold what insertion would not take.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        for (size_t index = 0; index < all.size(); index += 5)
        {
            Engine::Rect rect = all[index]->Rectangle();
            const std::array<Engine::Rect, 4> changed = {Engine::Rect(rect.x, rect.y, rect.width, nan),
                                                         Engine::Rect(rect.x, rect.y, nan, rect.height),
                                                         Engine::Rect(rect.x, rect.y, infinity, rect.height),
                                                         Engine::Rect(-infinity, rect.y, infinity, rect.height)};
            all[index]->setRectangle(changed[index / 5 % changed.size()]);
        }
        for (int query = 0; query < 60; ++query)
        {
            const Engine::Rect area = RandomWindow(random, all);
            Items results;
            Items expected;
            reference->Query(area, expected);
            // The first queries walk the nodes, the later ones the packed copy.
            for (int repeat = 0; repeat < 5; ++repeat)
            {
                results.clear();
                tree->Query(area, results);
                ASSERT_EQ(results, expected) << area.ToString();
                ExpectBorrowedAnswersAsReferences(*tree, area, expected);
            }
        }
    }
}

} // namespace Palomir::SceneSystem::Quadtree::Tests
