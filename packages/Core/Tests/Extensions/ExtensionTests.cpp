/*
 * Pins down the edge cases of the list, array, map, string and cloning helpers. Most work in place
 * on the caller's container and report a count or a reference, so the tests check the container as
 * well as the result. The number-text and clone tests also lean on state held inside the helpers,
 * a cache of strings and a running clone count, which makes the order of their calls matter.
 */
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Extensions/ListExtends.h"
#include "Core/Runtime/Extensions/StringExtends.h"
#include "Core/Runtime/Extensions/StringUtils.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>
#include <numeric>

namespace Palomir
{

using testing::ElementsAre;

TEST(ListExtends, RemovalKeepsTheOrderAndRespectsTheStart)
{
    std::vector list{1, 0, 2, 0, 3, 0};
    // The search begins at index 2, so the zero at index 1 survives and those at 3 and 5 go;
    // RemoveZero then takes the one left.
    EXPECT_EQ(ListExtends::RemoveAllWhere(list, [](int item) { return item == 0; }, 2), 2);
    EXPECT_THAT(list, ElementsAre(1, 0, 2, 3));
    EXPECT_EQ(ListExtends::RemoveZero(list), 1);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

TEST(ListExtends, OnlyTheEngineTestCountsADestroyedObjectAsNull)
{
    std::vector<Ref<SceneObject>> list{nullptr, SceneObject::Create(), SceneObject::Create()};
    DestroyImmediate(list[1]);
    // The destroyed object still has a non-null reference, so the plain test drops just the first
    // entry. The engine test then drops the destroyed one, leaving the live object at index 0.
    EXPECT_EQ(ListExtends::RemoveNull(list), 1);
    EXPECT_EQ(ListExtends::RemoveNullEngineObject(list), 1);
    EXPECT_TRUE(list.at(0));
}

TEST(ListExtends, ShiftMovesOneItemEitherWay)
{
    std::string letters = "abcd";
    // The item is taken out and put back at the target index: 'a' goes to index 2, then 'd' from 3
    // to 1. Index 4 is one past the end and throws.
    ListExtends::Shift(letters, 0, 2);
    EXPECT_EQ(letters, "bcad");
    ListExtends::Shift(letters, 3, 1);
    EXPECT_EQ(letters, "bdca");
    EXPECT_THROW(ListExtends::Shift(letters, 0, 4), RangeError);
}

TEST(ListExtends, ShuffleGivesAnotherOrderOfTheSameItems)
{
    std::vector<int> sorted(50);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> list = sorted;
    // With 50 items a uniform shuffle has a 1 in 50! chance of giving back the sorted order, so
    // this check does not fail by luck in practice.
    EXPECT_NE(ListExtends::Shuffle(list), sorted);
    EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
}

TEST(ListExtends, ArraysAndMapsChangeInPlace)
{
    std::array numbers{1.0f, std::numeric_limits<float>::quiet_NaN()};
    // NaN is found although NaN == NaN is false, so the search cannot rest on the plain operator.
    EXPECT_TRUE(ArrayExtends::Contains(numbers, numbers[1]));
    ArrayExtends::Clear(numbers);
    EXPECT_THAT(numbers, ElementsAre(0, 0));

    OrderedMap<int, int> map{{1, 1}, {2, 2}};
    // Key 1 takes the new value 10 but keeps its place, while the new key 3 goes to the end.
    DictionaryExtends::Concat(map, OrderedMap<int, int>{{3, 30}, {1, 10}});
    EXPECT_THAT(map.Values(), ElementsAre(10, 2, 30));
}

TEST(StringExtends, ATextDoesNotEndWithALongerOne)
{
    EXPECT_TRUE(StringExtends::QEndsWith("abc", "bc"));
    EXPECT_FALSE(StringExtends::QEndsWith("bc", "abc"));
}

TEST(StringExtends, QuotesShieldTokens)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a,,b,", {"a", "", "b", ""}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"(c,"a,b")", {"c", "a,b"}},
        {R"("a,b")", {R"("a,b")"}},
        {R"(c,"a"")", {"c", ""}},
        {R"("a"é,c)", {"a\"", "c"}},
    };
    // Shared by the cases on purpose: pieces left over from the previous text would break the
    // comparison.
    std::vector<std::string> pieces;
    for (const auto& [text, expected] : cases)
    {
        StringExtends::QSplitExcludeQuotation(text, ',', pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(StringUtils, NumberTextsStayRightWhileTheCacheTurnsOver)
{
    const std::string* small = &StringUtils::ToNumberString(999);
    for (int number = -1500; number < 2500; ++number)
    {
        ASSERT_EQ(StringUtils::ToNumberString(number), std::to_string(number));
    }
    // The same address after 4000 other requests shows that the text for 999 is kept for good, not
    // evicted and rebuilt.
    EXPECT_EQ(&StringUtils::ToNumberString(999), small);
    // The fallback is above the 32-bit range, so it must stay 64-bit all the way to the text.
    EXPECT_EQ(StringUtils::ToNumberString(std::optional<std::int64_t>(), 5'000'000'000), "5000000000");
    EXPECT_EQ(StringUtils::ToNumberString(std::optional<int>(), "-"), "-");
}

TEST(StringUtils, ATextThatWasJustHandedOutSurvivesTheNextNumber)
{
    for (int number = 1000; number < 2000; ++number)
    {
        StringUtils::ToNumberString(number);
    }
    // 1000 is the number asked for longest ago, and asking again has to renew it. Otherwise adding
    // 2000 could evict its string and leave this reference dangling before both are read below.
    const std::string& oldest = StringUtils::ToNumberString(1000);
    const std::string& added = StringUtils::ToNumberString(2000);
    EXPECT_EQ(oldest + "/" + added, "1000/2000");
}

TEST(StringUtils, WorksOnCharactersNotBytes)
{
    EXPECT_TRUE(StringUtils::ContainsChinese("a\u4e2db"));
    // Hiragana U+3042 does not count, and the accepted range ends before U+9FBC.
    EXPECT_FALSE(StringUtils::ContainsChinese("é\u3042\u9fbc"));
    // "é" takes two bytes in UTF-8, so changing the first byte alone could not give "É".
    EXPECT_EQ(StringUtils::ToCapital("élan"), "Élan");
    EXPECT_THROW(StringUtils::ToCapital(""), ArgumentError);
}

TEST(CloneUtility, CountsClonesMadeMinusClonesDestroyed)
{
    const auto original = SceneObject::CreateTemplate("Crate");
    const auto first = CloneUtility::CloneSceneObject(original);
    const auto second = CloneUtility::CloneSceneObject(original, Vector3::up, Quaternion::identity);
    EXPECT_EQ(CloneUtility::CloneTransform(original->transform(), second->transform())->position(), Vector3::up);

    CloneUtility::DestorySceneObject(first);
    // Destruction waits for the end of the frame, so the reference still tests true until a frame
    // has been stepped.
    EXPECT_TRUE(first);
    TestSupport::StepFrame();
    EXPECT_FALSE(first);
    // Three clones were made, two objects and one transform, and one was destroyed: 3 - 1 = 2.
    EXPECT_EQ(CloneUtility::instanceCount(), 2);
}

} // namespace Palomir
