/*
 * Checks the keyed data sources, their listeners, the component that seeds them and the converter
 * service. Set stores a value and, if it changed or is forced, walks the key's listeners in order,
 * and a listener stays only while it answers true. Most cases here change the listeners or the
 * data from inside such a walk. The fixture writes each call as a name and a value, so the order
 * of calls can be read from one string.
 */
#include "Core/Runtime/DataSources/DataToStringConverter.h"
#include "Core/Runtime/DataSources/PmrDataSourceBehaviour.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Authoring.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Palomir
{
namespace
{

template <class T>
class Listener : public IDataEventListener<T>
{
public:
    explicit Listener(Func<bool(const T&)> refresh) : m_Refresh(std::move(refresh)) {}
    // The answer decides whether the source keeps this listener: true stays, false is dropped.
    bool Refresh(const T& value) override { return m_Refresh(value); }
    Ref<Object> targetObject() const override { return nullptr; }

private:
    Func<bool(const T&)> m_Refresh;
};

class DataSource : public testing::Test
{
protected:
    /// Listens to "key": notes its name and the value, then does as told.
    Ref<Listener<int>> Listen(char name, Func<bool(int)> then = [](int) { return true; })
    {
        const auto listener = New<Listener<int>>([this, name, then](int value) {
            heard += Format("{0}{1} ", name, value);
            return then(value);
        });
        source->Listen("key", listener);
        return listener;
    }

    const Ref<DefaultDataSource<int>> source = New<DefaultDataSource<int>>();
    std::string heard;
};

// Listening does not replay the stored 1, and setting 1 again is no change. The three calls come
// from the change to 2, the forced repeat, and the 2 after Clear, which is new again because the
// value was forgotten while the listener was kept.
TEST_F(DataSource, NotifiesOnAChangeOrWhenForced)
{
    source->Set("key", 1);
    Listen('a');
    source->Set("key", 1);
    source->Set("key", 2);
    source->Set("key", 2, true);
    source->Clear();
    source->Set("key", 2);
    EXPECT_EQ(heard, "a2 a2 a2 ");
}

TEST_F(DataSource, DropsAListenerThatAnswersFalse)
{
    Listen('a');
    Listen('b', [](int) { return false; });
    Listen('c');
    source->Set("key", 1);
    source->Set("key", 2);
    EXPECT_EQ(heard, "a1 b1 c1 a2 c2 ");
    EXPECT_EQ(source->dataEvents().At("key")->items().size(), 2u);
}

// Listener b removes a, which was already called, then adds d and drops itself. Neither may shift
// the walk past c, and d, added at the end, is still reached with the current value.
TEST_F(DataSource, ChangingTheListenersDuringANotificationMakesNoneMissIt)
{
    const auto first = Listen('a');
    Listen('b', [&](int) {
        source->UnListen("key", first);
        Listen('d');
        return false;
    });
    Listen('c');
    source->Set("key", 1);
    source->Set("key", 2);
    EXPECT_EQ(heard, "a1 b1 c1 d1 c2 d2 ");
}

TEST_F(DataSource, ANestedSetFinishesBeforeTheOuterWalkGoesOnWithItsOwnValue)
{
    Listen('a', [](int) { return false; });
    Listen('b', [&](int) {
        // The value is stored before the walk starts, so when b hears 2 and sets 2 again, nothing
        // changes and the recursion ends. The inner walk skips a, which has already answered
        // false. The outer walk then resumes with its own 1, so c hears 2 first and 1 last.
        source->Set("key", 2);
        return true;
    });
    Listen('c');
    source->Set("key", 1);
    EXPECT_EQ(heard, "a1 b1 b2 c2 c1 ");
}

TEST_F(DataSource, AListenerThatRaisesEndsTheWalkAndLeavesTheListTidy)
{
    Listen('a', [](int) { return false; });
    Listen('b', [](int value) {
        if (value == 1)
        {
            throw InvalidOperationError("refused");
        }
        return true;
    });
    Listen('c');
    // The error reaches the caller of Set and c never hears 1. Even so, a must be gone afterwards
    // because it had answered false, while b, which gave no answer, stays.
    EXPECT_THROW(source->Set("key", 1), InvalidOperationError);
    source->Set("key", 2);
    EXPECT_EQ(heard, "a1 b1 b2 c2 ");
    EXPECT_EQ(source->dataEvents().At("key")->items().size(), 2u);
}

TEST_F(DataSource, AListenerMayClearTheSourceThatNotifiesIt)
{
    Listen('a');
    Listen('b', [&](int) {
        // Both the values and the listener lists vanish under the running walk, which must still
        // reach c. The second Set of 1 then finds nobody to tell.
        source->Clear();
        source->dataEvents().clear();
        return true;
    });
    Listen('c');
    source->Set("key", 1);
    source->Set("key", 1);
    EXPECT_EQ(heard, "a1 b1 c1 ");
}

/// Stops listening from inside its own call, while the source holds the only reference to it.
class Leaver : public IDataEventListener<int>
{
public:
    explicit Leaver(const Ref<IDataSource<int>>& source) : m_Source(source) {}

    bool Refresh(const int& value) override
    {
        m_Source->UnListen("key", this);
        // Writes to this object after it has left the list. If UnListen dropped the last reference
        // at once, this would touch freed memory, so the source must hold the listener until the
        // walk is over.
        m_Heard = value;
        return m_Heard > 0;
    }

    Ref<Object> targetObject() const override { return nullptr; }

private:
    // Weak, because the source owns its listeners and a strong reference back would keep both
    // alive for good.
    Weak<IDataSource<int>> m_Source;
    int m_Heard = 0;
};

TEST_F(DataSource, AListenerThatLeavesDuringItsOwnCallLastsUntilTheWalkEnds)
{
    Ref<IDataEventListener<int>> made = New<Leaver>(source);
    const Weak<IDataEventListener<int>> leaver = made;
    // Moved in, so that no reference is left in this test and the weak one can tell when the
    // source lets go.
    source->Listen("key", std::move(made));
    Listen('b');
    source->Set("key", 1);
    EXPECT_EQ(heard, "b1 ");
    EXPECT_FALSE(leaver);
    EXPECT_EQ(source->dataEvents().At("key")->items().size(), 1u);
}

TEST_F(DataSource, UnListenRemovesTheFirstOfTwoEntries)
{
    const auto twice = Listen('a');
    Listen('b');
    source->Listen("key", twice);
    // The list is a, b, a, and taking out the first a leaves b, a. A key that nobody listens to is
    // ignored.
    source->UnListen("key", twice);
    source->UnListen("other", twice);
    source->Set("key", 1);
    EXPECT_EQ(heard, "b1 a1 ");
}

TEST(DataSourceService, FloatsAreUnchangedByNaNOverNaNAndByTheSignOfZero)
{
    const auto service = New<DefaultDataSourceService>();
    int changes = 0;
    service->floatDataSource()->Listen("f", New<Listener<float>>([&](float) { return ++changes > 0; }));
    // NaN differs even from itself, so a plain comparison would report the second one as a change.
    // Only the first NaN and the step to 0 count, as -0 equals 0.
    for (const float value : {NAN, NAN, 0.0f, -0.0f})
    {
        service->SetData("f", value);
    }
    EXPECT_EQ(changes, 2);
}

TEST(DataSourceService, SteadyChangesOfATextAllocateNothing)
{
    const auto service = New<DefaultDataSourceService>();
    service->stringDataSource()->Listen("t", New<Listener<std::string>>([](const std::string&) { return true; }));
    // Long enough not to fit inside the string object itself, so storing it needs heap memory. The
    // first SetData may allocate. The second has the same length and must reuse that memory.
    const std::string lower(40, 'a');
    const std::string upper(40, 'A');
    service->SetData("t", lower);
    const TestSupport::AllocationCounter allocations;
    service->SetData("t", upper);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(service->stringDataSource()->data().At("t"), upper);
}

TEST(DataSourceBehaviour, IsSeededWithTheFirstEntryOfEachKeyAndType)
{
    using Component = PmrDataSourceBehaviour;
    const auto component = TestSupport::AddAsleep<Component>();
    // The null entry and the one of the plain base type have no typed value to give and must be
    // passed over without harm.
    std::vector<Ref<Component::StringKeyDataValue>> entries{nullptr, New<Component::StringKeyDataValue>()};
    const auto add = [&](auto entry, auto value) {
        entry->dataKey = "hp";
        entry->dataValue = value;
        entries.push_back(entry);
    };
    add(New<Component::StringKeyIntValue>(), 5);
    add(New<Component::StringKeyIntValue>(), 9);
    add(New<Component::StringKeyStringValue>(), "full");
    TestSupport::SetField(component, "m_IntializeData", entries);
    // Seeding happens on activation, so the entries have to be in place before this. The first
    // "hp" among the integers wins, 5 over 9, and the text under the same key lives in a separate
    // source.
    component->sceneObject()->SetActive(true);

    EXPECT_EQ(component->dataSourceService()->intDataSource()->data().At("hp"), 5);
    EXPECT_EQ(component->dataSourceService()->stringDataSource()->data().At("hp"), "full");
    EXPECT_FALSE(component->dataSourceService()->floatDataSource()->ContainKey("hp"));
}

TEST(Converters, AMissInstallsTheDefaultForTheNextLookUp)
{
    const auto service = New<DefaultDurationToStringConverterService<float>>();
    Ref<DurationToStringConverter<float>> converter;
    // The failed look-up leaves the result null but installs the default, so the same call
    // succeeds the next time.
    EXPECT_FALSE(service->TryGetConverter("x", converter));
    EXPECT_FALSE(converter);
    ASSERT_TRUE(service->TryGetConverter("x", converter));
    EXPECT_EQ(converter->ConvertToString(1.5f, 9.0f), "1.5");
}

} // namespace
} // namespace Palomir
