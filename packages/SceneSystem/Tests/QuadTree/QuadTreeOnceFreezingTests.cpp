#include "Core/Runtime/Reflection/ReflectionInterface.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceLoadBehaviour.h"
#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "SceneSystem/Tests/QuadTree/ReferenceNodes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace Palomir::SceneSystem::Quadtree::Tests
{
namespace
{

using Items = std::vector<Ref<LoadItem>>;
using Node = QuadTreeNodeOnce<LoadItem>;
using Reference = ReferenceNodeOnce<LoadItem>;

/// Whether the tree's nodes and the model's agree: rectangles, own items in order, children and learned bits, read
/// through each node object's `IsFreezed`.
void ExpectSameNodes(Node& node, Reference& reference, const std::string& path)
{
    ASSERT_EQ(node.Rect(), reference.Rect()) << path;
    ASSERT_EQ(node.contentList(), reference.contentList()) << path;
    ASSERT_EQ(node.freezeBits(), reference.freezeBits()) << path;
    ASSERT_EQ(node.IsFreezed(), reference.IsFreezed()) << path;
    ASSERT_EQ(node.nodes().size(), reference.nodes().size()) << path;
    for (size_t child = 0; child < node.nodes().size(); ++child)
    {
        ExpectSameNodes(*node.nodes()[child].Cast<Node>(), *reference.nodes()[child].Cast<Reference>(),
                        path + "/" + std::to_string(child));
    }
}

/// The same node in both trees, reached by the same random path from the roots; often an empty leaf.
std::pair<Ref<QuadTreeNode<LoadItem>>, Ref<ReferenceNode<LoadItem>>> PickNode(Node& tree, Reference& reference,
                                                                              std::mt19937& random)
{
    Ref<QuadTreeNode<LoadItem>> node = Ref<Node>(&tree);
    Ref<ReferenceNode<LoadItem>> model = Ref<Reference>(&reference);
    std::bernoulli_distribution deeper(0.8);
    while (!node->nodes().empty() && deeper(random))
    {
        std::uniform_int_distribution<size_t> child(0, node->nodes().size() - 1);
        const size_t pick = child(random);
        node = node->nodes()[pick];
        model = model->nodes()[pick];
    }
    return {node, model};
}

/// The same query of both, `repeats` times in a row, which lets the copy of the flags be made while nothing freezes;
/// `results` is the last answer.
void QueryBoth(Node& tree, Reference& reference, const Engine::Rect& area, int repeats, Items& results)
{
    for (; repeats > 0; --repeats)
    {
        results.clear();
        Items expected;
        tree.Query(area, results);
        reference.Query(area, expected);
        ASSERT_EQ(results, expected) << area.ToString();
    }
}

/// The same query of the area, or without one the same collection, through a node object of each.
void QueryOrCollectBoth(QuadTreeNode<LoadItem>& node, ReferenceNode<LoadItem>& model, const Engine::Rect* area)
{
    Items results;
    Items expected;
    if (area != nullptr)
    {
        node.Query(*area, results);
        model.Query(*area, expected);
    }
    else
    {
        node.SubTreeContents(results);
        model.SubTreeContents(expected);
    }
    ASSERT_EQ(results, expected);
    ASSERT_EQ(node.IsFreezed(), model.IsFreezed());
}

/// Queries over a tree that packs and copies its items' frozen flags, between which the consumer freezes and thaws
/// items, found or not, with or without a query between; with resets, insertions, queries and collections through
/// node objects (empty leaves kept in their parent's packed node among them), and trees whose children are not the
/// plain quarters. Each answer must be the model's, in its order, and the learned bits the model's.
/// Two trees over one rectangle, each with its model, for items that more than one tree holds.
struct TwinTrees
{
    explicit TwinTrees(const Engine::Rect& whole)
        : trees{New<Node>(whole), New<Node>(whole)}, references{New<Reference>(whole), New<Reference>(whole)}
    {
    }

    void Insert(size_t tree, const Ref<LoadItem>& item) const
    {
        trees[tree]->Insert(item);
        references[tree]->Insert(item);
    }

    std::array<Ref<Node>, 2> trees;
    std::array<Ref<Reference>, 2> references;
};

/// The draws of a random sequence of steps over twin trees: where items go and how big they are, which step comes
/// next, and how many times in a row a query is asked.
struct RandomSteps
{
    std::mt19937 random;
    std::uniform_real_distribution<float> place;
    std::uniform_real_distribution<float> size;
    std::uniform_int_distribution<int> operation{0, 99};
    std::uniform_int_distribution<int> repeats;
    std::bernoulli_distribution half{0.5};
};

/// Freezes or thaws one of the items, as some other consumer of it would, without the trees knowing.
void FreezeOrThawOne(const Items& all, std::mt19937& random)
{
    std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
    const Ref<LoadItem>& item = all[pick(random)];
    std::bernoulli_distribution()(random) ? item->Freeze() : item->ResetData();
}

void RunFreezingSequence(unsigned seed, Node& tree, Reference& reference, Items& all)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> operation(0, 99);
    std::uniform_real_distribution<float> place(-4.0f, 132.0f);
    std::uniform_real_distribution<float> window(0.0f, 48.0f);
    std::uniform_real_distribution<float> size(0.2f, 6.0f);
    std::uniform_int_distribution<int> repeats(1, 6);
    std::bernoulli_distribution half(0.5);
    for (int step = 0; step < 700; ++step)
    {
        SCOPED_TRACE(step);
        const int op = operation(random);
        if (op < 8)
        {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            tree.Insert(all.back());
            reference.Insert(all.back());
        }
        else if (op < 22 && !all.empty())
        {
            // The consumer freezes or thaws items it was not handed just now, without a query between.
            std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
            for (int count = repeats(random); count > 0; --count)
            {
                const Ref<LoadItem>& item = all[pick(random)];
                half(random) ? item->Freeze() : item->Thaw();
            }
        }
        else if (op < 70)
        {
            const float side = window(random);
            const Engine::Rect area(place(random), place(random), side, op % 3 == 0 ? side / 4 : side);
            Items results;
            ASSERT_NO_FATAL_FAILURE(QueryBoth(tree, reference, area, repeats(random), results));
            for (const Ref<LoadItem>& item : results)
            {
                if (half(random))
                {
                    item->Freeze();
                }
            }
        }
        else if (op < 78)
        {
            auto [node, model] = PickNode(tree, reference, random);
            const float side = window(random);
            const Engine::Rect area(place(random), place(random), side, side);
            ASSERT_NO_FATAL_FAILURE(QueryOrCollectBoth(*node, *model, half(random) ? &area : nullptr));
        }
        else if (op < 84)
        {
            Items results;
            Items expected;
            tree.SubTreeContents(results);
            reference.SubTreeContents(expected);
            ASSERT_EQ(results, expected);
        }
        else if (op < 87)
        {
            auto [node, model] = PickNode(tree, reference, random);
            node->Reset();
            model->Reset();
        }
        else
        {
            ExpectSameNodes(tree, reference, "root");
        }
    }
    ExpectSameNodes(tree, reference, "root");
}

TEST(QuadTreeOnce, AnswersAndLearnsAsTheObjectNodesWhileItsConsumerFreezesAndThawsBetweenQueries)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        SCOPED_TRACE(seed);
        const Engine::Rect whole(0, 0, 128, 128);
        const auto tree = New<Node>(whole);
        const auto reference = New<Reference>(whole);
        std::mt19937 random(seed * 7919);
        std::uniform_real_distribution<float> place(0.0f, 124.0f);
        std::uniform_real_distribution<float> size(0.2f, 4.0f);
        Items all;
        for (int index = 0; index < 300; ++index)
        {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        // Some trees are moved first, so that their children are no longer the plain quarters bit for bit.
        if (seed % 3 == 0)
        {
            tree->Move({0.1f, 0.3f});
            reference->Move({0.1f, 0.3f});
        }
        RunFreezingSequence(seed, *tree, *reference, all);
    }
}

/// An area for the nastier sequences: often with its edges on the split lines of a 128 tree, sometimes with a NaN,
/// an infinity, a negative zero or no size.
Engine::Rect NastyArea(std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> line(-1, 17);
    std::uniform_real_distribution<float> place(-4.0f, 132.0f);
    std::uniform_real_distribution<float> side(0.0f, 48.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    switch (kind(random))
    {
    case 0:
        return {-0.0f, -0.0f, 128.0f, 128.0f};
    case 1:
        return {place(random), nan, side(random), side(random)};
    case 2:
        return {-infinity, place(random), infinity, side(random)};
    case 3:
        return {place(random), place(random), 0.0f, side(random)};
    case 4:
    case 5:
    case 6:
    {
        const float x = 8.0f * static_cast<float>(line(random));
        const float y = 8.0f * static_cast<float>(line(random));
        return {x, y, 8.0f * static_cast<float>(1 + line(random) % 4), 8.0f * static_cast<float>(1 + line(random) % 4)};
    }
    default:
        return {place(random), place(random), side(random), side(random)};
    }
}

/// Two trees over the same items, one of them partly, the second queried and frozen by its own consumer; areas on the
/// split lines and odd floats; long runs of the same query, so that the copy of the flags is made again and its
/// settled subtrees given in one piece; insertions through node objects, kept empty leaves among them, whose objects
/// live on across packing; resets of single nodes and items thawed by their own `ResetData`. Every answer and learned
/// bit must be the model's.
TEST(QuadTreeOnce, TreesSharingItemsAnswerAndLearnAsTheObjectNodesUnderLongAndOddSequences)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    for (unsigned seed = 1; seed <= 6; ++seed)
    {
        SCOPED_TRACE(seed);
        const TwinTrees twins(Engine::Rect(0, 0, 128, 128));
        const auto& [trees, references] = twins;
        RandomSteps steps{std::mt19937(seed * 104729),
                          std::uniform_real_distribution<float>(0.0f, 124.0f),
                          std::uniform_real_distribution<float>(0.2f, 4.0f),
                          {},
                          std::uniform_int_distribution<int>(1, 12)};
        auto& [random, place, size, operation, repeats, half] = steps;
        Items all;
        const auto insert = [&](size_t tree, const Ref<LoadItem>& item) { twins.Insert(tree, item); };
        for (int index = 0; index < 200; ++index)
        {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            insert(0, all.back());
            if (index % 3 == 0)
            {
                insert(1, all.back());
            }
        }
        // Node objects held across the steps, which see the tree pack again under them.
        std::vector<std::pair<Ref<QuadTreeNode<LoadItem>>, Ref<ReferenceNode<LoadItem>>>> held;
        for (int step = 0; step < 1500; ++step)
        {
            SCOPED_TRACE(step);
            const int op = operation(random);
            const size_t which = op % 4 == 0 ? 1 : 0;
            Node& tree = *trees[which];
            Reference& reference = *references[which];
            if (op < 45)
            {
                Items results;
                ASSERT_NO_FATAL_FAILURE(QueryBoth(tree, reference, NastyArea(random), repeats(random), results));
                // Often the consumer keeps what it found unfrozen for a while, so that nothing changes for many
                // queries in a row.
                for (const Ref<LoadItem>& item : results)
                {
                    if (op % 3 == 0 && half(random))
                    {
                        item->Freeze();
                    }
                }
            }
            else if (op < 55 && !all.empty())
            {
                FreezeOrThawOne(all, random);
            }
            else if (op < 65)
            {
                if (held.size() < 8 || half(random))
                {
                    held.push_back(PickNode(tree, reference, random));
                }
                std::uniform_int_distribution<size_t> pick(0, held.size() - 1);
                auto& [node, model] = held[pick(random)];
                const Engine::Rect area = NastyArea(random);
                ASSERT_NO_FATAL_FAILURE(QueryOrCollectBoth(*node, *model, half(random) ? &area : nullptr));
            }
            else if (op < 70 && !held.empty())
            {
                // Into a held node, often an empty leaf that its parent keeps.
                std::uniform_int_distribution<size_t> pick(0, held.size() - 1);
                auto& [node, model] = held[pick(random)];
                const Engine::Rect rect = node->Rect();
                std::uniform_real_distribution<float> inside(0.0f, 0.8f);
                const float side = std::min(rect.width, rect.height) * 0.15f;
                all.push_back(New<LoadItem>(Engine::Rect(rect.x + rect.width * inside(random),
                                                         rect.y + rect.height * inside(random), side, side)));
                node->Insert(all.back());
                model->Insert(all.back());
            }
            else if (op < 74 && !held.empty())
            {
                std::uniform_int_distribution<size_t> pick(0, held.size() - 1);
                auto& [node, model] = held[pick(random)];
                if (half(random))
                {
                    node->ResetData();
                    model->ResetData();
                }
                else
                {
                    node->Reset();
                    model->Reset();
                }
            }
            else if (op < 78)
            {
                const float side = size(random);
                all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
                insert(which, all.back());
            }
            else if (op < 80)
            {
                Items results;
                Items expected;
                tree.SubTreeContents(results);
                reference.SubTreeContents(expected);
                ASSERT_EQ(results, expected);
            }
            else if (op < 81)
            {
                tree.Reset();
                reference.Reset();
            }
            else if (op < 83)
            {
                ExpectSameNodes(tree, reference, "root");
            }
        }
        ExpectSameNodes(*trees[0], *references[0], "root");
        ExpectSameNodes(*trees[1], *references[1], "root");
    }
}

/// A window that walks across the map as a follow target does, a small step at a time, now and then turning, pausing
/// on one spot for a while or stepping onto the split lines; its consumer freezes all it is handed, or on some walks
/// only part of it. Between steps an item may thaw through its own `ResetData`, a new item may arrive, and the second
/// tree, which shares a third of the items, may be reset, which thaws them for the first too. One item sits in the
/// first tree twice. After every step each answer must be the model's, in order, and so must every node's bits.
TEST(QuadTreeOnce, WalksThatFreezeWhatTheyFindAnswerAndLearnAsTheObjectNodesAtEveryStep)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    for (unsigned seed = 1; seed <= 2; ++seed)
    {
        SCOPED_TRACE(seed);
        const TwinTrees twins(Engine::Rect(0, 0, 128, 128));
        const auto& [trees, references] = twins;
        std::mt19937 random(seed * 7177);
        std::uniform_real_distribution<float> place(0.0f, 124.0f);
        std::uniform_real_distribution<float> size(0.2f, 4.0f);
        std::uniform_real_distribution<float> step(-1.5f, 1.5f);
        std::uniform_real_distribution<float> side(4.0f, 28.0f);
        std::uniform_int_distribution<int> event(0, 99);
        std::bernoulli_distribution half(0.5);
        Items all;
        const auto insert = [&](size_t tree, const Ref<LoadItem>& item) { twins.Insert(tree, item); };
        const auto addItem = [&] {
            const float itemSide = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), itemSide, itemSide)));
            insert(0, all.back());
            if (all.size() % 3 == 0)
            {
                insert(1, all.back());
            }
        };
        for (int index = 0; index < 300; ++index)
        {
            addItem();
        }
        insert(0, all[7]);
        for (int walk = 0; walk < 8; ++walk)
        {
            SCOPED_TRACE(walk);
            const size_t which = walk % 4 == 3 ? 1 : 0;
            const bool freezesAll = walk % 3 != 2;
            Engine::Rect area(place(random), place(random), side(random), side(random));
            Vector2 direction(step(random), step(random));
            int pause = 0;
            for (int at = 0; at < 100; ++at)
            {
                SCOPED_TRACE(at);
                Items results;
                Items expected;
                trees[which]->Query(area, results);
                references[which]->Query(area, expected);
                ASSERT_EQ(results, expected) << area.ToString();
                for (const Ref<LoadItem>& item : results)
                {
                    if (freezesAll || half(random))
                    {
                        item->Freeze();
                    }
                }
                ASSERT_NO_FATAL_FAILURE(ExpectSameNodes(*trees[which], *references[which], "root"));
                const int next = event(random);
                if (next < 4 && !all.empty())
                {
                    std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
                    all[pick(random)]->ResetData();
                }
                else if (next < 6)
                {
                    addItem();
                }
                else if (next < 7)
                {
                    trees[1]->Reset();
                    references[1]->Reset();
                }
                else if (next < 10)
                {
                    // Onto the split lines of the 16 grid.
                    area.x = 16.0f * std::round(area.x / 16.0f);
                    area.y = 16.0f * std::round(area.y / 16.0f);
                }
                else if (next < 14)
                {
                    direction = {step(random), step(random)};
                }
                // A pause now and then, sometimes a long one, as a target standing still: the same window again, with
                // nothing new to freeze, so that the tree copies its items' flags and walks by the copy.
                if (pause > 0)
                {
                    --pause;
                }
                else if (next == 95)
                {
                    pause = 12;
                }
                else if (next % 5 != 0)
                {
                    area.x += direction.x;
                    area.y += direction.y;
                }
            }
        }
        ExpectSameNodes(*trees[0], *references[0], "root");
        ExpectSameNodes(*trees[1], *references[1], "root");
    }
}

/// A reveal-once node class whose factory makes plain nodes for its children, whose queries are the region tree's.
class PlainChildrenNode : public Node
{
public:
    using Node::Node;

    Ref<QuadTreeNode<LoadItem>> CreateSubNode(const Engine::Rect& rect) override
    {
        return New<QuadTreeNode<LoadItem>>(rect);
    }
};

TEST(QuadTreeOnce, APlainNodeObjectOfAnEmptyLeafFindsNothingInIt)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto root = New<PlainChildrenNode>(Engine::Rect(0, 0, 64, 64));
    const auto item = New<LoadItem>(Engine::Rect(1, 1, 1, 1));
    root->Insert(item);
    Items results;
    root->Query({0, 0, 64, 64}, results);
    ASSERT_EQ(results, Items{item});

    // The root's last three children are empty leaves.
    const Ref<QuadTreeNode<LoadItem>> leaf = root->nodes()[3];
    results.clear();
    leaf->Query({0, 0, 64, 64}, results);
    leaf->SubTreeContents(results);
    EXPECT_TRUE(results.empty());
}

TEST(QuadTreeOnce, ACoveredChildLearnsAgainWhatAResetOfOneOfItsEmptyNodesForgot)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    const auto item = New<LoadItem>(Engine::Rect(1, 1, 1, 1));
    tree->Insert(item);
    // The area covers the first child, whose last child is an empty leaf; nothing freezes, so the tree soon reads its
    // copy of the flags.
    const Engine::Rect area(-1, -1, 34, 34);
    Items results;
    for (int query = 0; query < 12; ++query)
    {
        results.clear();
        tree->Query(area, results);
    }
    const auto leaf = tree->root()->nodes()[0]->nodes()[3].Cast<Node>();
    ASSERT_EQ(leaf->freezeBits(), Node::kDataFreezed);

    leaf->Reset();
    ASSERT_EQ(leaf->freezeBits(), 0);
    results.clear();
    tree->Query(area, results);
    EXPECT_EQ(results, Items{item});
    EXPECT_EQ(leaf->freezeBits(), Node::kDataFreezed);
}

/// Reads the items of the file it was written from back as the same objects, so that a tree read from the file and
/// the model that the file was written beside share their items.
class SharingCodec : public LoadItemCodec<Node>
{
public:
    explicit SharingCodec(const Items& items) : m_Items(items) {}

    Ref<LoadItem> ReadFrom(CompactByteBuffer& buffer) override
    {
        const Ref<LoadItem> read = LoadItemCodec<Node>::ReadFrom(buffer);
        return m_Items.at(read->id);
    }

private:
    const Items& m_Items;
};

TEST(QuadTreeOnce, ATreeReadFromAFileAnswersAndLearnsAsTheObjectNodesWhileItemsFreezeAndThaw)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    std::mt19937 random(141);
    std::uniform_real_distribution<float> place(0.0f, 120.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    const Engine::Rect whole(0, 0, 128, 128);
    const auto written = New<QuadTreeOnce<LoadItem>>(whole);
    const auto reference = New<Reference>(whole);
    Items all;
    for (std::uint32_t id = 0; id < 300; ++id)
    {
        const float side = size(random);
        all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side), id));
        written->Insert(all.back());
        reference->Insert(all.back());
    }
    const auto codec = New<SharingCodec>(all);
    CompactByteBuffer buffer;
    written->WriteToFile(buffer, *codec);
    const auto read = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    read->ReadFromFile(buffer.bytes(), *codec);
    RunFreezingSequence(5, *read->root().Cast<Node>(), *reference, all);
}

TEST(QuadTreeOnce, AnItemFrozenThroughItsDescriptionIsSeenByTheNextQuery)
{
    using Reflection::ReflectionInterface;
    const auto tree = New<QuadTreeOnce<QuadTreeOnceLoadData>>(Engine::Rect(0, 0, 64, 64));
    const auto item = New<QuadTreeOnceLoadData>(Engine::Rect(10, 10, 2, 2), 7);
    tree->Insert(item);
    tree->Insert(New<QuadTreeOnceLoadData>(Engine::Rect(40, 40, 2, 2), 8));
    const Engine::Rect area(0, 0, 20, 20);
    std::vector<Ref<QuadTreeOnceLoadData>> results;
    // Queries in a row with nothing frozen, so that the tree answers from its copy of the flags.
    for (int query = 0; query < 12; ++query)
    {
        results.clear();
        tree->Query(area, results);
    }
    ASSERT_EQ(results, std::vector{item});

    ReflectionInterface::SetPropertyValue(TypeOf<QuadTreeOnceLoadData>(), item, "isFreezed", true, BindingFlags::All);
    ASSERT_TRUE(item->isFreezed());
    results.clear();
    tree->Query(area, results);
    EXPECT_TRUE(results.empty());
}

/// An area of the 64 tree below: often on the lines of its smallest nodes, so that it covers some empty leaves whole
/// and later overlaps them in part or lies in one, else a window of a few smallest nodes anywhere.
Engine::Rect SmallNodesArea(std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> line(-1, 32);
    std::uniform_int_distribution<int> span(1, 6);
    std::uniform_real_distribution<float> place(-2.0f, 66.0f);
    std::uniform_real_distribution<float> side(0.0f, 10.0f);
    if (kind(random) < 2)
    {
        return {2.0f * static_cast<float>(line(random)), 2.0f * static_cast<float>(line(random)),
                2.0f * static_cast<float>(span(random)), 2.0f * static_cast<float>(span(random))};
    }
    return {place(random), place(random), side(random), side(random)};
}

/// Trees of many small subtrees, each area queried many times in a row with nothing frozen, so that the tree answers
/// from its copy of the flags once its nodes have learned what the area teaches; between the runs the consumer
/// freezes what it found and later thaws it by each item's own `ResetData`, so that nodes have bits that hide unfrozen
/// items, items shared with a second tree freeze and thaw there, nodes forget their bits, items are inserted, and areas
/// cover empty leaves whole and later overlap them in part. Every answer, in order, and every node's learned bits after
/// each run of queries must be the model's.
TEST(QuadTreeOnce, SmallSubtreesAnswerAndLearnAsTheObjectNodesWhileNothingInThemIsFrozen)
{
    QuadTreeNode<LoadItem>::smallestArea() = 4;
    for (unsigned seed = 1; seed <= 4; ++seed)
    {
        SCOPED_TRACE(seed);
        const TwinTrees twins(Engine::Rect(0, 0, 64, 64));
        const auto& [trees, references] = twins;
        RandomSteps steps{std::mt19937(seed * 6151),
                          std::uniform_real_distribution<float>(0.0f, 63.0f),
                          std::uniform_real_distribution<float>(0.1f, 1.6f),
                          {},
                          std::uniform_int_distribution<int>(1, 14)};
        auto& [random, place, size, operation, repeats, half] = steps;
        Items all;
        Items taken;
        const auto insert = [&](size_t tree) {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            twins.Insert(tree, all.back());
            if (tree == 0 && all.size() % 4 == 0)
            {
                twins.Insert(1, all.back());
            }
        };
        for (int index = 0; index < 400; ++index)
        {
            insert(0);
        }
        if (seed % 3 == 0)
        {
            for (size_t tree = 0; tree < 2; ++tree)
            {
                trees[tree]->Move({0.1f, 0.3f});
                references[tree]->Move({0.1f, 0.3f});
            }
        }
        for (int step = 0; step < 150; ++step)
        {
            SCOPED_TRACE(step);
            const int op = operation(random);
            const size_t which = op % 5 == 0 ? 1 : 0;
            Node& tree = *trees[which];
            Reference& reference = *references[which];
            if (op < 60)
            {
                const Engine::Rect area = SmallNodesArea(random);
                Items results;
                const auto queryBoth = [&](int repeats) {
                    ASSERT_NO_FATAL_FAILURE(QueryBoth(tree, reference, area, repeats, results));
                    ASSERT_NO_FATAL_FAILURE(ExpectSameNodes(tree, reference, "root"));
                };
                ASSERT_NO_FATAL_FAILURE(queryBoth(repeats(random)));
                // The consumer takes all it found, or some of it, and may give it all back later; a query of the area
                // again then teaches the nodes that their items are frozen.
                for (const Ref<LoadItem>& item : results)
                {
                    if (op % 4 == 0 && (op % 8 == 0 || half(random)))
                    {
                        item->Freeze();
                        taken.push_back(item);
                    }
                }
                if (op % 8 == 0)
                {
                    ASSERT_NO_FATAL_FAILURE(queryBoth(2));
                }
            }
            else if (op < 66)
            {
                // Thawed by their own `ResetData`, which leaves the nodes' bits as they were.
                for (const Ref<LoadItem>& item : taken)
                {
                    item->ResetData();
                }
                taken.clear();
            }
            else if (op < 72)
            {
                FreezeOrThawOne(all, random);
            }
            else if (op < 80)
            {
                insert(which);
            }
            else if (op < 86)
            {
                auto [node, model] = PickNode(tree, reference, random);
                node->ResetData();
                model->ResetData();
            }
            else if (op < 88)
            {
                tree.Reset();
                reference.Reset();
            }
        }
    }
}

/// A node of four leaves of one item each, whose queries test its items at once while none is frozen, where a node's
/// bits say less or more than its items: the root forgot what it learned and must learn it again from a query that
/// misses every item, or it learned that all its children are frozen and the children were reset on their own, which
/// leaves the items behind its bit.
TEST(QuadTreeOnce, ASmallSubtreeLearnsAndHidesAsTheWalkWhereItsBitsAndItemsDisagree)
{
    QuadTreeNode<LoadItem>::smallestArea() = 1024;
    for (const bool resetChildren : {false, true})
    {
        SCOPED_TRACE(resetChildren);
        const Engine::Rect whole(0, 0, 64, 64);
        const auto tree = New<Node>(whole);
        const auto reference = New<Reference>(whole);
        Items all;
        for (const Vector2 corner : {Vector2{1, 1}, Vector2{1, 33}, Vector2{33, 1}, Vector2{33, 33}})
        {
            all.push_back(New<LoadItem>(Engine::Rect(corner.x, corner.y, 1, 1)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        ASSERT_EQ(tree->nodes().size(), 4u);
        const Engine::Rect across(0.5f, 0.5f, 40, 40);
        const Engine::Rect beside(200, 200, 10, 10);
        Items results;
        if (resetChildren)
        {
            // The consumer takes all four, and the queries after teach every node that all is frozen.
            ASSERT_NO_FATAL_FAILURE(QueryBoth(*tree, *reference, across, 1, results));
            ASSERT_EQ(results.size(), 4u);
            for (const Ref<LoadItem>& item : all)
            {
                item->Freeze();
            }
            ASSERT_NO_FATAL_FAILURE(QueryBoth(*tree, *reference, across, 2, results));
            ASSERT_TRUE(tree->IsFreezed());
            for (size_t child = 0; child < 4; ++child)
            {
                tree->nodes()[child]->ResetData();
                reference->nodes()[child]->ResetData();
            }
        }
        else
        {
            // Queries in a row with nothing frozen, so that the tree reads its copy of the flags; then the root
            // forgets its bits.
            ASSERT_NO_FATAL_FAILURE(QueryBoth(*tree, *reference, beside, 12, results));
            ASSERT_NO_FATAL_FAILURE(ExpectSameNodes(*tree, *reference, "root"));
            tree->ResetData();
            reference->ResetData();
        }
        for (const Engine::Rect& area : {beside, across, Engine::Rect(-8, -8, 80, 80)})
        {
            ASSERT_NO_FATAL_FAILURE(QueryBoth(*tree, *reference, area, 12, results));
            ASSERT_NO_FATAL_FAILURE(ExpectSameNodes(*tree, *reference, "root"));
        }
    }
}

TEST(QuadTreeOnce, AQueryHeldByAChildGivesNothingOfASiblingOverlappingItInATreeReadFromAFile)
{
    // A root of four leaves, the third moved over the first, each with its item inside it.
    CompactByteBuffer buffer;
    const auto writeNode = [&](float x, float y, float side, const std::vector<Engine::Rect>& items, int children) {
        buffer.WriteFloat(x);
        buffer.WriteFloat(y);
        buffer.WriteFloat(side);
        buffer.WriteSize(items.size());
        for (const Engine::Rect& item : items)
        {
            buffer.WriteUint(static_cast<std::uint32_t>(item.x));
            buffer.WriteFloat(item.x);
            buffer.WriteFloat(item.y);
            buffer.WriteFloat(item.width);
        }
        buffer.WriteSize(static_cast<size_t>(children));
    };
    buffer.WriteFloat(0);
    buffer.WriteFloat(0);
    buffer.WriteFloat(64);
    writeNode(0, 0, 64, {}, 4);
    writeNode(0, 0, 32, {Engine::Rect(10, 10, 2, 2)}, 0);
    writeNode(0, 32, 32, {}, 0);
    writeNode(8, 0, 32, {Engine::Rect(12, 12, 2, 2)}, 0);
    writeNode(32, 32, 32, {}, 0);
    const auto tree = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    const auto codec = New<LoadItemCodec<Node>>();
    tree->ReadFromFile(buffer.bytes(), *codec);
    std::vector<Ref<LoadItem>> results;
    // The third leaf holds this area; each leaf with an item learns all it can at its first query, and the queries in
    // a row let the tree read its copy of the flags.
    for (int query = 0; query < 12; ++query)
    {
        results.clear();
        tree->Query({35, 5, 2, 2}, results);
    }
    EXPECT_TRUE(results.empty());
    for (int query = 0; query < 12; ++query)
    {
        SCOPED_TRACE(query);
        results.clear();
        // The first leaf holds the area, so the query leaves the loop there.
        tree->Query({11, 11, 4, 4}, results);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->id, 10u);
    }
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree::Tests
