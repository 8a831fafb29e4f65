/*
 * Exercises a growing array, a serialised grid, a component cache, a predicate finder, a weak
 * reference and a radius query over points. The radius query carries state from one call to the
 * next, so its tests replay sequences of calls and check the reported entries and exits against
 * plain distances or known indices. The other tests pin down what remains after an operation:
 * storage, a cached component, a search value or a logged error.
 */
#include "Base/Json/Json.h"
#include "Core/Runtime/Containers/ComponentCache.h"
#include "Core/Runtime/Containers/KDTreeRadiusQueryAOI.h"
#include "Core/Runtime/Containers/PredicateCallbackObject.h"
#include "Core/Runtime/Containers/SerializableArray2D.h"
#include "Core/Runtime/Containers/StructArray.h"
#include "Core/Runtime/Pools/WeakPtr.h"
#include "Engine/Maths/Random.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

TEST(StructArray, GrowsInFixedStepsAndRemovesInPlace)
{
    StructArray<int> array(0);
    for (int i = 0; i < 513; ++i)
    {
        array.Add(i);
        EXPECT_EQ(array.RawArray().size(), (i / 256 + 1) * 256U);
    }

    // The predicate raises the item it tests, so it must run exactly once per item. The stored 0
    // to 512 become 1 to 513, and only 200 and 400 stay, moved to the front.
    array.RemoveAllWhere([](int& item) { return ++item % 200 != 0; });
    ASSERT_EQ(array.Length(), 2);
    EXPECT_THAT(array.RawArray().first(2), ElementsAre(200, 400));

    array.Clear();
    EXPECT_EQ(array.Length(), 0);
    EXPECT_EQ(array.RawArray().size(), 768U);
}

TEST(SerializableArray2D, IsStoredRowByRow)
{
    EXPECT_EQ(Json::Write(AI::BehaviorTree::SerializableArray2D{{{1, 2}, {3, 4}}}), R"({"data":[[1,2],[3,4]]})");
}

TEST(ComponentCache, FindsInInactiveChildrenButCreatesOnTheNodeItself)
{
    const auto node = SceneObject::Create()->transform();
    const auto child = SceneObject::Create("Child", node);
    child->SetActive(false);
    const auto below = child->AddComponent<Behaviour>();
    EXPECT_TRUE(ComponentCache<Behaviour>::Get(node).component() == below);

    // Get has just found the child's component, yet creation looks at the node alone and adds one
    // there. From then on Get answers with that one.
    const auto own = ComponentCache<Behaviour>::GetOrCreate(node).component();
    EXPECT_TRUE(own->transform() == node);
    EXPECT_TRUE(ComponentCache<Behaviour>::Get(node).component() == own);
}

TEST(PredicateCallbackObject, FindsTheFirstMatchAndForgetsWhatItSought)
{
    struct MultipleFinder : PredicateCallbackObject<int>
    {
        using PredicateCallbackObject::m_PredicateObject;
        // Divides by the sought value, which is 0 again once FindIndex returns, so this may run
        // only during a search.
        bool Predicate_Impl(const int& input) override { return input % m_PredicateObject == 0; }
    };
    const auto finder = New<MultipleFinder>();

    EXPECT_EQ(finder->FindIndex({5, 6, 9}, 3), 1);
    EXPECT_EQ(finder->FindIndex({5, 6, 9}, 7), -1);
    EXPECT_EQ(finder->m_PredicateObject, 0);
}

TEST(WeakPtr, IsValidUntilCleanedOrFoundEmpty)
{
    const TestSupport::LogCapture log;
    const auto target = New<Object>();
    const auto pointer = New<WeakPtr<Object>>(target);
    EXPECT_TRUE(pointer->IsVaildSafe());
    EXPECT_TRUE(pointer->Object_() == target);
    // The target is still held by this test, so the empty answer below comes from Clean and not
    // from the object's end.
    pointer->Clean();
    EXPECT_FALSE(pointer->Object_());
    EXPECT_THAT(log.errors(), ElementsAre("please use IsValid to check If Object Valid"));

    const auto toNothing = New<WeakPtr<Object>>(nullptr);
    EXPECT_TRUE(WeakPtrUtils::IsVaild(toNothing));
    EXPECT_FALSE(toNothing->IsVaildSafe());
    EXPECT_TRUE(WeakPtrUtls::IsNullOrEmpty(toNothing));
    EXPECT_TRUE(WeakPtrUtls::IsNullOrEmpty(nullptr));
}

TEST(RadiusQuery, ReportsEachEntryAndExitOnceAlongAWalk)
{
    Random::InitState(1);
    std::vector<Vector3> points(500);
    std::ranges::generate(points, [] { return Random::insideUnitSphere() * 10; });
    KDTreeRadiusQueryAOI<int> area;
    area.Build(points, 4);

    std::set<int> inside;
    // Standing still must report nothing. At 50 every point is out of reach, since all lie within
    // 10 of the origin, and the return to 0 must report entries anew.
    for (const float x : {0.0f, 0.0f, 2.0f, 5.0f, 50.0f, 0.0f})
    {
        std::vector<int> entered;
        std::vector<int> left;
        area.Query({x, 0, 0}, 4, entered, left);
        EXPECT_TRUE(std::ranges::all_of(entered, [&](int index) { return inside.insert(index).second; }));
        EXPECT_TRUE(std::ranges::all_of(left, [&](int index) { return inside.erase(index) == 1; }));
        for (int i = 0; i < CountOf(points); ++i)
        {
            EXPECT_EQ(inside.contains(i), Vector3::Distance(points[i], {x, 0, 0}) <= 4);
        }
    }
}

TEST(RadiusQuery, CopesWithNoPointsEqualPointsAndPointsOnTheSurface)
{
    KDTreeRadiusQueryAOI<int> area;
    std::vector<int> entered;
    std::vector<int> left;
    EXPECT_THROW(area.Query({}, 1, entered, left), InvalidOperationError);
    EXPECT_THROW(area.Build(std::vector<Vector3>{{NAN, 0, 0}}, 1), ArgumentError);
    area.Build({}, 8);
    area.Query({}, 1, entered, left);

    area.Build(std::vector<Vector3>(3, {3, 4, 0}), 0);
    area.Query({}, 5, entered, left);
    // Query adds to the lists without clearing them, so the entries of the call before are still
    // there. The points lie exactly 5 away and count as inside, while radius -5 reaches nothing
    // although its square is the same.
    area.Query({}, -5, entered, left);
    EXPECT_THAT(entered, ElementsAre(0, 1, 2));
    EXPECT_THAT(left, ElementsAre(0, 1, 2));
}

} // namespace

} // namespace Palomir
