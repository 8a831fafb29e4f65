/*
 * Checks the lifetime of reference-counted objects and of the callbacks bound to them. Objects
 * come from `New`, are held by `Ref`, observed by `Weak`, and end either with their last reference
 * or through `Lifetime::MarkDestroyed` followed by `Lifetime::EndFrame`. The delegate and event
 * tests build on this, since a bound method does not keep its object alive. `Probe::s_Living` is
 * shared by the tests and is expected to be back at 0, so a probe leaked by one test also fails
 * later ones.
 */
#include "Base/Callbacks/Event.h"
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

// Derives from `Object` virtually, so converting a reference to a base is more than a fixed
// offset. The tests use it to reach a `Probe` through a base type.
class IListener : public virtual Object
{
public:
    virtual void Hear(int value) = 0;
};

class Probe : public IListener
{
public:
    // Counts constructors less destructors, which shows when an object really ends, whatever its
    // references report.
    static inline int s_Living = 0;

    Probe() { ++s_Living; }
    ~Probe() override { --s_Living; }

    void Hear(int value) override { heard.push_back(value); }
    int Count() const { return static_cast<int>(heard.size()); }

    std::vector<int> heard;
    // A strong reference, with which two probes can hold each other in a cycle.
    Ref<Probe> other;
};

TEST(Objects, LastReferenceEndsTheObjectAndEmptiesBackLinks)
{
    Ref<Probe> probe = New<Probe>();
    const Weak<IListener> link = probe;
    // Made from a raw pointer, yet it shares ownership with `probe`: the object survives when
    // `probe` is emptied, and the weak link still finds it.
    Ref<IListener> second = probe.Get();
    probe = nullptr;
    EXPECT_EQ(link.Lock(), second);

    second = nullptr;
    EXPECT_EQ(Probe::s_Living, 0);
    EXPECT_FALSE(link.Lock());
    EXPECT_THROW(link->Hear(1), NullReferenceError);
}

// The error names what the reference was for, and a destroyed object that still stands its own class.
TEST(Objects, AnEmptyReferenceSaysWhatItWasFor)
{
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::StartsWith;
    using testing::ThrowsMessage;
    const Ref<IListener> empty;
    EXPECT_THAT([&] { empty->Hear(1); },
                ThrowsMessage<NullReferenceError>(AllOf(StartsWith("The reference is empty"), HasSubstr("IListener"))));
    Probe* const none = nullptr;
    EXPECT_THAT([&] { Bind(none, &Probe::Hear); },
                ThrowsMessage<NullReferenceError>(AllOf(StartsWith("The reference is empty"), HasSubstr("Probe"))));

    // Held as `IListener` but made as `Probe`, so the two messages below show which of the names
    // is used.
    const Ref<IListener> destroyed = New<Probe>();
    Lifetime::MarkDestroyed(*destroyed);
    EXPECT_THAT([&] { destroyed->Hear(1); }, ThrowsMessage<NullReferenceError>(AllOf(
                                                 StartsWith("The object has been destroyed"), HasSubstr("Probe"))));
    // Until the frame ends the object still stands and can name its own class, Probe. Afterwards
    // it is gone, and what remains to name is the type of the reference, IListener.
    Lifetime::EndFrame();
    EXPECT_THAT([&] { destroyed->Hear(1); }, ThrowsMessage<NullReferenceError>(AllOf(
                                                 StartsWith("The object has been destroyed"), HasSubstr("IListener"))));
}

TEST(Objects, DestroyedObjectReadsEmptyButKeepsItsIdentity)
{
    const Ref<Probe> probe = New<Probe>();
    HashSet<Ref<Object>> set{probe};
    Lifetime::MarkDestroyed(*probe);
    // Marking does not run the destructor; that waits for the end of the frame.
    EXPECT_EQ(Probe::s_Living, 1);

    Lifetime::EndFrame();
    EXPECT_EQ(Probe::s_Living, 0);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW(probe->Hear(1), NullReferenceError);
    EXPECT_FALSE(probe.As<IListener>());
    // Converting to a virtual base must not read the object that is gone.
    EXPECT_TRUE(set.Contains(probe));
}

TEST(Objects, DestructionBreaksCycles)
{
    {
        // Once the block ends, the two probes are held only by each other, so counting alone would
        // keep both. Ending `a` releases its `other`, which ends the second probe too.
        const auto a = New<Probe>();
        a->other = New<Probe>();
        a->other->other = a;
        Lifetime::MarkDestroyed(*a);
    }
    Lifetime::EndFrame();
    EXPECT_EQ(Probe::s_Living, 0);
}

TEST(Objects, CastsAreChecked)
{
    const Ref<Object> plain = New<Object>();
    const Ref<Object> probe = New<Probe>();
    EXPECT_FALSE(plain.As<Probe>());
    // `As` answers a wrong type with an empty reference, whereas `Cast` raises. An empty reference
    // passes through `Cast` as empty, without an error.
    EXPECT_THROW(plain.Cast<Probe>(), CastError);
    EXPECT_EQ(probe.Cast<IListener>(), probe);
    EXPECT_FALSE(Ref<Object>().Cast<Probe>());
}

TEST(Objects, OnlyNewMakesThemAndAFailedConstructorLeavesEmptyReferences)
{
    struct Failing : Probe
    {
        explicit Failing(Ref<Probe>& escaped)
        {
            // Lets a reference to the unfinished object out. At the throw two probes are alive,
            // the base part of this object and the one in `other`, and both must end although
            // `escaped` still points here.
            escaped = this;
            other = New<Probe>();
            throw IOError("no");
        }
    };

    EXPECT_THROW(Probe{}, InvalidOperationError);
    Ref<Probe> escaped;
    EXPECT_THROW(New<Failing>(escaped), IOError);
    EXPECT_TRUE(escaped.isDestroyed());
    EXPECT_EQ(Probe::s_Living, 0);
}

TEST(Delegates, CompareByObjectAndMethodOrByOrigin)
{
    const auto a = New<Probe>();
    const auto b = New<Probe>();
    const auto capturing = [a](int value) { a->Hear(value); };
    const Action<int> lambda = capturing;

    EXPECT_TRUE(Action<int>(Bind(a, &Probe::Hear)) == Action<int>(Bind(a.Get(), &Probe::Hear)));
    EXPECT_FALSE(Action<int>(Bind(a, &Probe::Hear)) == Action<int>(Bind(b, &Probe::Hear)));
    EXPECT_TRUE(lambda == Action<int>(lambda));
    // Two actions made from the same lambda are unequal, since a lambda counts as the same only
    // through copies of the action made from it. A listener given as a lambda can therefore be
    // removed only through a kept action.
    EXPECT_FALSE(lambda == Action<int>(capturing));
    EXPECT_FALSE(Action<>([] {}) == Action<>([] {}));
    EXPECT_THROW(Action<>()(), NullReferenceError);
}

TEST(Delegates, BoundMethodDoesNotHoldItsObjectAndIsSkippedOnceItIsGone)
{
    auto probe = New<Probe>();
    probe->Hear(1);
    const Func<int()> count = Bind(probe, &Probe::Count);
    EXPECT_EQ(count(), 1);

    probe = nullptr;
    EXPECT_EQ(Probe::s_Living, 0);
    EXPECT_FALSE(count);
    // A bound method whose object is gone returns the default, 0, while calling an action that was
    // empty from the start raises `NullReferenceError`.
    EXPECT_EQ(count(), 0);
}

TEST(Delegates, CallbackMayClearItself)
{
    Func<int()> callback;
    callback = [&callback, probe = New<Probe>()] {
        // Empties the callback while it runs. The closure, and with it the only reference to
        // `probe`, must last until the call returns, or the next two lines would use a destroyed
        // object.
        callback = nullptr;
        probe->Hear(1);
        return probe->Count();
    };
    EXPECT_EQ(callback(), 1);
    EXPECT_EQ(Probe::s_Living, 0);
}

TEST(Events, RaiseCallsTheListenersItBeganWith)
{
    const auto removed = New<Probe>();
    const auto added = New<Probe>();
    // Held by pointer so that a listener can destroy the event while it is being raised. The first
    // raise reaches `removed` although it was just taken out, and passes over `added`. The second
    // begins with `added` in the list, so it hears 2 once, even though it is added again and the
    // event is gone by then.
    auto event = std::make_unique<Event<int>>();
    *event += [&](int value) {
        *event -= Bind(removed, &Probe::Hear);
        *event += Bind(added, &Probe::Hear);
        if (value == 2)
        {
            event.reset();
        }
    };
    *event += Bind(removed, &Probe::Hear);

    (*event)(1);
    (*event)(2);
    EXPECT_THAT(removed->heard, testing::ElementsAre(1));
    EXPECT_THAT(added->heard, testing::ElementsAre(2));
}

TEST(Events, ListenersOfGoneObjectsDoNotPileUp)
{
    Event<int> event;
    for (int i = 0; i < 100; ++i)
    {
        // The new probe dies at the end of this statement, so its listener is dead by the next
        // round. Adding must clear out such listeners, or the event would hold 100.
        event += Bind(New<Probe>(), &Probe::Hear);
    }
    EXPECT_LE(event.size(), 2U);
}

} // namespace
} // namespace Engine
