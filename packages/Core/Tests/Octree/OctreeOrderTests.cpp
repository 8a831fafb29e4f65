// Both octrees against a plain model of their rules, kept as simply as the rules read: nodes that own their children,
// records in insertion order, and every query a walk of the whole path. Random adds, removes and queries must give the
// same results in the same order, the same counts and the same root.

#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

#include <random>
#include <type_traits>

namespace Palomir
{
namespace
{

constexpr int k_Children = 8;
// A leaf takes eight records and tries to split on the ninth; eight is also the largest total that
// merges back.
constexpr int k_SplitAbove = 8;
// An add tests the root at most this often and grows it after each failure. From a side of 16 the
// last test sees 16 * 2^20 = 16,777,216; a place that still does not fit is dropped and not
// counted.
constexpr int k_Grows = 21;

/// +1 or -1 on each axis: bit 0 is +x, bit 1 is +z, bit 2 is -y.
Vector3 SignsOf(int octant)
{
    // For octant 5 the bits for +x and -y are set, giving (1, -1, -1).
    return {(octant & 1) != 0 ? 1.0f : -1.0f, (octant & 4) != 0 ? -1.0f : 1.0f, (octant & 2) != 0 ? 1.0f : -1.0f};
}

// Gives the octant whose SignsOf points from center towards point; the two must agree, or records
// land in the wrong child. Ties go to low x, high y and low z, so a point on the centre gets
// octant 0.
int BestFit(Vector3 center, Vector3 point)
{
    return (point.x <= center.x ? 0 : 1) + (point.y >= center.y ? 0 : 4) + (point.z <= center.z ? 0 : 2);
}

bool Encloses(const Bounds& outer, const Bounds& inner)
{
    return outer.Contains(inner.min()) && outer.Contains(inner.max());
}

Vector3 CenterOf(const Bounds& box)
{
    return box.center;
}

Vector3 CenterOf(Vector3 point)
{
    return point;
}

/// The model of one tree; `Place` is a box for the bounds octree and a point for the point octree.
template <class Place>
struct ModelTree
{
    static constexpr bool k_IsLoose = std::is_same_v<Place, Bounds>;

    struct Record
    {
        int obj;
        Place place;
    };

    struct Node
    {
        Vector3 center;
        float length = 0;
        std::vector<Record> records;
        // Empty in a leaf, otherwise all eight in octant order, since children are looked up by
        // octant number.
        std::vector<Node> children;
    };

    // The centre is not a parameter; a test that wants another one sets root.center before the
    // first add.
    ModelTree(float size, float minimum, float loose) : initial(size), minSize(minimum), looseness(loose)
    {
        root.length = size;
    }

    float initial;
    float minSize;
    float looseness;
    Node root;
    int count = 0;

    Bounds Box(const Node& node) const
    {
        // For boxes, a side of 16 with looseness 1.25 gives a box of side 20. Points ignore
        // looseness.
        return Bounds(node.center, Vector3::one * (k_IsLoose ? looseness * node.length : node.length));
    }

    // Works from the parent, so Shrink can ask for a child that does not exist. A parent at the
    // origin with side 16 has child 1 at (4, 4, -4) with side 8 before looseness.
    Bounds ChildBox(const Node& node, int octant) const
    {
        const Vector3 center = node.center + SignsOf(octant) * (node.length / 4.0f);
        return Bounds(center, Vector3::one * (k_IsLoose ? node.length / 2.0f * looseness : node.length / 2.0f));
    }

    bool Takes(const Node& node, const Place& place) const
    {
        if constexpr (k_IsLoose)
        {
            return Encloses(Box(node), place);
        }
        else
        {
            return Box(node).Contains(place);
        }
    }

    // Looks at every level, since an inner node can have no records of its own while its children
    // do.
    static bool HasAny(const Node& node)
    {
        if (!node.records.empty())
        {
            return true;
        }
        for (const Node& child : node.children)
        {
            if (HasAny(child))
            {
                return true;
            }
        }
        return false;
    }

    void Add(int obj, const Place& place)
    {
        for (int attempt = 0; attempt < k_Grows; ++attempt)
        {
            if (Takes(root, place))
            {
                SubAdd(root, obj, place);
                ++count;
                return;
            }
            // The root grows towards the place, and stays grown even if the place is dropped in
            // the end.
            Grow(CenterOf(place) - root.center);
        }
    }

    void SubAdd(Node& node, int obj, const Place& place)
    {
        if (node.children.empty())
        {
            const float half = node.length / 2.0f;
            // Keeps the record here while there is room, or when no smaller child is allowed: with
            // a minimum of 1, side 2 splits and side 1 holds any number. The last two tests stop
            // at a side that halving brings to zero or does not reduce, such as infinity.
            if (std::ssize(node.records) < k_SplitAbove || half < minSize || half == 0.0f || !(half < node.length))
            {
                node.records.push_back({obj, place});
                return;
            }
            for (int octant = 0; octant < k_Children; ++octant)
            {
                node.children.push_back({node.center + SignsOf(octant) * (node.length / 4.0f), half, {}, {}});
            }
            // Backwards, so erasing an entry does not shift the ones still to come. It also
            // reverses the records that move down: a, b, c arrive as c, b, a, and queries report
            // them in that order.
            for (size_t index = node.records.size(); index-- > 0;)
            {
                const Record record = node.records[index];
                Node& child = node.children[static_cast<size_t>(BestFit(node.center, CenterOf(record.place)))];
                if (!k_IsLoose || Takes(child, record.place))
                {
                    SubAdd(child, record.obj, record.place);
                    node.records.erase(node.records.begin() + static_cast<std::ptrdiff_t>(index));
                }
            }
        }
        Node& child = node.children[static_cast<size_t>(BestFit(node.center, CenterOf(place)))];
        // A point goes down without a box test. A box that the child does not enclose stays at
        // this node, so an inner node can hold records, even more than eight.
        if (!k_IsLoose || Takes(child, place))
        {
            SubAdd(child, obj, place);
        }
        else
        {
            node.records.push_back({obj, place});
        }
    }

    // Doubles the side and moves the centre by half the old side towards the place. Side 16 at the
    // origin growing towards (20, 20, 20) becomes side 32 at (8, 8, 8), covering -8 to 24, with
    // the old root as octant 4.
    void Grow(Vector3 direction)
    {
        const float half = root.length / 2.0f;
        const Vector3 signs{direction.x >= 0 ? 1.0f : -1.0f, direction.y >= 0 ? 1.0f : -1.0f,
                            direction.z >= 0 ? 1.0f : -1.0f};
        const float oldLength = root.length;
        Node grown{root.center + signs * half, oldLength * 2.0f, {}, {}};
        // An empty root is replaced by a bare leaf, so no empty children are built around it.
        if (HasAny(root))
        {
            const int place = BestFit(grown.center, root.center);
            for (int octant = 0; octant < k_Children; ++octant)
            {
                grown.children.push_back(
                    octant == place ? std::move(root) : Node{grown.center + SignsOf(octant) * half, oldLength, {}, {}});
            }
        }
        root = std::move(grown);
    }

    bool Remove(int obj) { return Removed(RemoveAnywhere(root, obj)); }

    bool Remove(int obj, const Place& place) { return Removed(Takes(root, place) && RemoveAlong(root, obj, place)); }

    // Merging is already done when this runs, as the argument is worked out first. One successful
    // removal takes the root down by one step at most.
    bool Removed(bool removed)
    {
        if (removed)
        {
            --count;
            Shrink();
        }
        return removed;
    }

    // Takes out the first match and keeps the order of the rest, on which query results depend.
    static bool RemoveOwn(Node& node, int obj)
    {
        for (size_t index = 0; index < node.records.size(); ++index)
        {
            if (node.records[index].obj == obj)
            {
                node.records.erase(node.records.begin() + static_cast<std::ptrdiff_t>(index));
                return true;
            }
        }
        return false;
    }

    static bool RemoveAnywhere(Node& node, int obj)
    {
        bool removed = RemoveOwn(node, obj);
        for (Node& child : node.children)
        {
            if (removed)
            {
                break;
            }
            removed = RemoveAnywhere(child, obj);
        }
        // Runs as the recursion returns, so children have merged before their parent is looked at,
        // and one removal can fold several levels.
        MergeIfDue(node, removed);
        return removed;
    }

    // The best child is not always the right one. A loose root of side 16 and looseness 2 can hold
    // a small box centred at x = 9; growing to centre 8 puts the old root in the low half, while
    // BestFit names the high one. So the other children that enclose the place are tried next.
    bool RemoveAlong(Node& node, int obj, const Place& place)
    {
        bool removed = RemoveOwn(node, obj);
        if (!removed && !node.children.empty())
        {
            const int best = BestFit(node.center, CenterOf(place));
            removed = RemoveAlong(node.children[static_cast<size_t>(best)], obj, place);
            for (int octant = 0; !removed && octant < k_Children; ++octant)
            {
                Node& other = node.children[static_cast<size_t>(octant)];
                removed = octant != best && Takes(other, place) && RemoveAlong(other, obj, place);
            }
        }
        MergeIfDue(node, removed);
        return removed;
    }

    // Needs a removal, children that are all leaves, and at most eight records in total.
    static void MergeIfDue(Node& node, bool removed)
    {
        if (!removed || node.children.empty())
        {
            return;
        }
        size_t total = node.records.size();
        for (const Node& child : node.children)
        {
            if (!child.children.empty())
            {
                return;
            }
            total += child.records.size();
        }
        if (total > k_SplitAbove)
        {
            return;
        }
        for (const Node& child : node.children)
        {
            // Own records stay first, then each child's in reverse: own a, child 0 with b, c and
            // child 1 with d give a, c, b, d. Another order here would change what later queries
            // return.
            node.records.insert(node.records.end(), child.records.rbegin(), child.records.rend());
        }
        node.children.clear();
    }

    // Halves the root when everything in it belongs to one octant. With an initial side of 16, a
    // root of 32 may go to 16 and no further. An empty root keeps its size.
    void Shrink()
    {
        if (root.length < 2.0f * initial || !(root.length / 2.0f < root.length) ||
            (root.records.empty() && root.children.empty()))
        {
            return;
        }
        int best = -1;
        for (size_t index = 0; index < root.records.size(); ++index)
        {
            const Record& record = root.records[index];
            const int octant = BestFit(root.center, CenterOf(record.place));
            if ((index > 0 && octant != best))
            {
                return;
            }
            if constexpr (k_IsLoose)
            {
                if (!Encloses(ChildBox(root, octant), record.place))
                {
                    return;
                }
            }
            best = octant;
        }
        bool childHad = false;
        for (int index = 0; index < std::ssize(root.children); ++index)
        {
            if (HasAny(root.children[static_cast<size_t>(index)]))
            {
                if (childHad || (best >= 0 && index != best))
                {
                    return;
                }
                childHad = true;
                best = index;
            }
        }
        // A leaf root that gets here has records, so best is set. It shrinks in place and keeps
        // them in order.
        if (root.children.empty())
        {
            root.center = ChildBox(root, best).center;
            root.length /= 2.0f;
            return;
        }
        if (best >= 0)
        {
            // Moved out first, since assigning straight from the child would replace the vector
            // that holds the source.
            Node kept = std::move(root.children[static_cast<size_t>(best)]);
            root = std::move(kept);
        }
    }

    /// Records that pass `meets`, below nodes whose box passes `enters`: own records first, then children 0 to 7.
    template <class Enters, class Meets>
    void Collect(const Node& node, const Enters& enters, const Meets& meets, std::vector<int>& found) const
    {
        // A box that fails cuts off the whole subtree, even a record in it that would pass meets,
        // so enters has to mirror the tree's own node test.
        if (!enters(Box(node)))
        {
            return;
        }
        for (const Record& record : node.records)
        {
            if (meets(record.place))
            {
                found.push_back(record.obj);
            }
        }
        for (const Node& child : node.children)
        {
            Collect(child, enters, meets, found);
        }
    }

    template <class Enters, class Meets>
    std::vector<int> Collect(const Enters& enters, const Meets& meets) const
    {
        std::vector<int> found;
        Collect(root, enters, meets, found);
        return found;
    }
};

struct Random
{
    // The seed is fixed and each looseness or minimum size starts a new engine, so a failing step
    // can be reproduced.
    std::mt19937 engine{20261229};

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine); }
    // Needs a count of at least 1; callers that pass a list's size make sure the list is not
    // empty.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); }
    Vector3 Point(float reach) { return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)}; }
    /// Mostly near the start, now and then far enough to make the tree grow.
    Vector3 Place() { return Point(Below(10) == 0 ? 60.0f : 9.0f); }
    Ray SomeRay() { return Ray(Point(20.0f), Point(1.0f) + Vector3(0.01f, 0, 0)); }
};

/// An object to remove: one that is stored, or now and then one that is not.
int PickStored(Random& random, const std::vector<int>& stored, int next)
{
    // Stored ids lie below next, so next + 1000 names an object that is in neither tree.
    return stored.empty() || random.Below(8) == 0
               ? next + 1000
               : stored[static_cast<size_t>(random.Below(static_cast<int>(stored.size())))];
}

TEST(OctreeOrder, BoundsOctreeAnswersAsThePlainModelOverRandomAddsRemovesAndQueries)
{
    const TestSupport::LogCapture log;
    for (const float looseness : {1.0f, 1.25f, 2.0f})
    {
        Random random;
        const auto tree = New<BoundsOctree<int>>(16.0f, Vector3::zero, 1.0f, looseness);
        ModelTree<Bounds> model(16.0f, 1.0f, looseness);
        std::vector<int> stored;
        std::vector<Bounds> places;
        for (int step = 0; step < 3000; ++step)
        {
            // Values 0 to 5 add, 6 and 7 remove, 8 and 9 query; an empty tree gets an add whatever
            // was drawn.
            const int action = random.Below(10);
            if (action < 6 || stored.empty())
            {
                const Bounds box(random.Place(), Vector3::one * random.Between(0.1f, 3.0f));
                tree->Add(step, box);
                model.Add(step, box);
                stored.push_back(step);
                places.push_back(box);
            }
            else if (action < 8)
            {
                const int obj = PickStored(random, stored, step);
                const auto found = std::ranges::find(stored, obj);
                const bool withPlace = random.Below(2) == 0 && found != stored.end();
                const Bounds place = withPlace ? places[static_cast<size_t>(found - stored.begin())] : Bounds();
                const bool removed = withPlace ? tree->Remove(obj, place) : tree->Remove(obj);
                ASSERT_EQ(removed, withPlace ? model.Remove(obj, place) : model.Remove(obj)) << step;
                if (removed)
                {
                    // Goes first, since erasing from stored invalidates found and the index is
                    // computed from it.
                    places.erase(places.begin() + (found - stored.begin()));
                    stored.erase(found);
                }
            }
            else
            {
                const Bounds query(random.Point(20.0f), Vector3::one * random.Between(0.5f, 12.0f));
                std::vector<int> colliding;
                tree->GetColliding(colliding, query);
                ASSERT_EQ(colliding, model.Collect([&](const Bounds& box) { return box.Intersects(query); },
                                                   [&](const Bounds& box) { return box.Intersects(query); }))
                    << step;
                ASSERT_EQ(tree->IsColliding(query), !colliding.empty());

                const Ray ray = random.SomeRay();
                const float reach = random.Between(1.0f, 30.0f);
                // Serves for nodes and records alike, so a node that the ray enters beyond reach
                // is skipped with all it holds.
                const auto hits = [&](const Bounds& box) {
                    float distance = 0.0f;
                    return box.IntersectRay(ray, distance) && distance <= reach;
                };
                std::vector<int> onRay;
                tree->GetColliding(onRay, ray, reach);
                ASSERT_EQ(onRay, model.Collect(hits, hits)) << step;
            }
            ASSERT_EQ(tree->Count(), model.count) << step;
            // The root box changes with each growth and shrink, so a step that resized one side
            // alone shows at once.
            ASSERT_EQ(tree->GetMaxBounds(), model.Box(model.root)) << step;
        }
    }
    // Centres lie within 60 of the origin on each axis, which a few doublings of 16 cover, so no
    // add should end in an error.
    EXPECT_TRUE(log.errors().empty());
}

TEST(OctreeOrder, PointOctreeAnswersAsThePlainModelOverRandomAddsRemovesAndQueries)
{
    const TestSupport::LogCapture log;
    // With a minimum of 4, side 8 splits and side 4 does not, so small leaves can hold more than
    // eight points.
    for (const float minSize : {1.0f, 4.0f})
    {
        Random random;
        const auto tree = New<PointOctree<int>>(16.0f, Vector3::zero, minSize);
        ModelTree<Vector3> model(16.0f, minSize, 1.0f);
        std::vector<int> stored;
        std::vector<Vector3> places;
        for (int step = 0; step < 3000; ++step)
        {
            const int action = random.Below(10);
            if (action < 6 || stored.empty())
            {
                // Some points repeat an earlier one, or sit on a centre plane.
                Vector3 point = random.Place();
                if (!places.empty() && random.Below(6) == 0)
                {
                    point = places[static_cast<size_t>(random.Below(static_cast<int>(places.size())))];
                }
                else if (random.Below(6) == 0)
                {
                    point.x = 0.0f;
                }
                tree->Add(step, point);
                model.Add(step, point);
                stored.push_back(step);
                places.push_back(point);
            }
            else if (action < 8)
            {
                const int obj = PickStored(random, stored, step);
                const auto found = std::ranges::find(stored, obj);
                const bool withPlace = random.Below(2) == 0 && found != stored.end();
                const Vector3 place = withPlace ? places[static_cast<size_t>(found - stored.begin())] : Vector3();
                const bool removed = withPlace ? tree->Remove(obj, place) : tree->Remove(obj);
                ASSERT_EQ(removed, withPlace ? model.Remove(obj, place) : model.Remove(obj)) << step;
                if (removed)
                {
                    places.erase(places.begin() + (found - stored.begin()));
                    stored.erase(found);
                }
            }
            else
            {
                const Vector3 center = random.Point(20.0f);
                const float reach = random.Between(0.5f, 8.0f);
                const float sqrReach = reach * reach;
                // The cube test uses the distance to the cube and the point test the distance to
                // the point, both squared. A point exactly at reach counts.
                ASSERT_EQ(tree->GetNearby(center, reach),
                          model.Collect([&](const Bounds& cube) { return !(cube.SqrDistance(center) > sqrReach); },
                                        [&](Vector3 point) { return (center - point).sqrMagnitude() <= sqrReach; }))
                    << step;

                const Ray ray = random.SomeRay();
                // The cube is widened by reach on every side, so a ray that passes just outside it
                // still leads to points within reach.
                const auto enters = [&](const Bounds& cube) {
                    Bounds enlarged = cube;
                    enlarged.extents += Vector3::one * reach;
                    return enlarged.IntersectRay(ray);
                };
                const auto near = [&](Vector3 point) {
                    // Uses the tree's own distance function, so both sides round alike and the
                    // comparison is about which points are found and in what order.
                    return PointOctreeNode<int>::SqrDistanceToRay(ray, point) <= sqrReach;
                };
                ASSERT_EQ(tree->GetNearby(ray, reach), model.Collect(enters, near)) << step;
                ASSERT_EQ(tree->GetAll(),
                          model.Collect([](const Bounds&) { return true; }, [](Vector3) { return true; }))
                    << step;
            }
            ASSERT_EQ(tree->Count(), model.count) << step;
            ASSERT_EQ(tree->root()->bounds(), model.Box(model.root)) << step;
        }
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST(OctreeOrder, PointOctreeAnswersAsThePlainModelWhileItsFreedNodesAndBlocksAreReused)
{
    // Waves of adds and removes, so that the blocks of nodes and slots given back by merges and shrinks are taken
    // again, by leaves of other sizes, between queries.
    const TestSupport::LogCapture log;
    Random random;
    const auto tree = New<PointOctree<int>>(8.0f, Vector3(0.5f, 0, 0), 1.0f);
    ModelTree<Vector3> model(8.0f, 1.0f, 1.0f);
    // Set while the model is empty, to match the centre given to the tree.
    model.root.center = Vector3(0.5f, 0, 0);
    std::vector<std::pair<int, Vector3>> stored;
    int next = 0;
    for (int wave = 0; wave < 12; ++wave)
    {
        const int adds = 150 + random.Below(250);
        for (int add = 0; add < adds; ++add)
        {
            // One point in five falls within 3 of the origin on each axis, which crowds the middle
            // and splits it deeper than the outskirts.
            const Vector3 point = random.Below(5) == 0 ? random.Point(3.0f) : random.Place();
            tree->Add(next, point);
            model.Add(next, point);
            stored.emplace_back(next, point);
            ++next;
        }
        // The divisor runs from 2 to 7, so with 300 stored a wave leaves between 150 and 42.
        const size_t keep = stored.size() / static_cast<size_t>(2 + random.Below(6));
        while (stored.size() > keep)
        {
            const size_t pick = static_cast<size_t>(random.Below(static_cast<int>(stored.size())));
            const auto [obj, point] = stored[pick];
            const bool byPlace = random.Below(2) == 0;
            ASSERT_TRUE(byPlace ? tree->Remove(obj, point) : tree->Remove(obj)) << wave << " " << obj;
            ASSERT_TRUE(byPlace ? model.Remove(obj, point) : model.Remove(obj)) << wave << " " << obj;
            stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(pick));
            // Queries during the draining meet the tree between merges, not just at the end of a
            // wave.
            if (stored.size() % 16 == 0)
            {
                const Vector3 center = random.Point(10.0f);
                const float reach = random.Between(0.5f, 6.0f);
                const float sqrReach = reach * reach;
                ASSERT_EQ(tree->GetNearby(center, reach),
                          model.Collect([&](const Bounds& cube) { return !(cube.SqrDistance(center) > sqrReach); },
                                        [&](Vector3 point) { return (center - point).sqrMagnitude() <= sqrReach; }))
                    << wave;
            }
        }
        ASSERT_EQ(tree->GetAll(), model.Collect([](const Bounds&) { return true; }, [](Vector3) { return true; }))
            << wave;
        ASSERT_EQ(tree->Count(), model.count) << wave;
        ASSERT_EQ(tree->root()->bounds(), model.Box(model.root)) << wave;
    }
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
} // namespace Palomir
