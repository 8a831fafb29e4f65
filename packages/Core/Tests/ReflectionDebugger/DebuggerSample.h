#pragma once

// A small live object tree for the debugger's tests and fuzzer. Include it in one source file of an executable: it
// holds the types' descriptions.

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Attribute.h"
#include "Base/Reflection/Reflect.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Palomir::DebuggerSample
{

struct Stats
{
    int hp = 5;
    std::string title = "hi";

    friend bool operator==(const Stats&, const Stats&) = default;
};

PMR_REFLECT(Stats)
{
    PMR_FIELD(hp);
    PMR_FIELD(title);
}

class Pet : public virtual Object
{
public:
    int age = 2;
    std::string name = "Rex";

    /// At most eight times, so that a console line cannot ask for much.
    std::string Speak(int times) const
    {
        constexpr int k_MostTimes = 8;
        std::string said;
        for (int time = 0; time < std::min(times, k_MostTimes); ++time)
        {
            said += "woof";
        }
        return said;
    }
};

PMR_REFLECT(Pet)
{
    PMR_FIELD(age);
    PMR_FIELD(name);
    PMR_METHOD(Speak);
}

/// Three fields, as the description of a print shows them.
class Small : public virtual Object
{
public:
    int x = 5;
    std::string s = "hi";
    std::vector<int> l = {1, 2};
};

PMR_REFLECT(Small)
{
    PMR_FIELD(x);
    PMR_FIELD(s);
    PMR_FIELD(l);
}

class Owner : public virtual Object
{
public:
    int x = 5;
    std::string s = "hi";
    std::vector<int> l = {1, 2};
    std::map<std::string, int> d = {{"k", 1}, {"m", 2}};
    std::vector<Ref<Pet>> pets = {New<Pet>()};
    std::map<std::string, Stats> stats = {{"a", Stats{}}};
    Stats record;
    float ratio = 0.5f;
    std::vector<std::vector<std::vector<int>>> nested = {{{1}}};
    int old = 0;
    int backing = 0;

    int level() const { return m_Level; }
    void setLevel(int level) { m_Level = level; }
    int Add(int a, int b) const { return a + b; }
    void Reset() { x = 0; }
    std::string Join(std::vector<int> items, Stats stats) const
    {
        std::string text = stats.title;
        for (const int item : items)
        {
            text += std::to_string(item);
        }
        return text;
    }
    std::vector<int> Numbers() const { return {7, 8}; }

    /// Puts every member back as it was made, for a run that has changed them.
    void RestoreDefaults()
    {
        x = 5;
        s = "hi";
        l = {1, 2};
        d = {{"k", 1}, {"m", 2}};
        pets = {New<Pet>()};
        stats = {{"a", Stats{}}};
        record = Stats{};
        ratio = 0.5f;
        nested = {{{1}}};
        m_Level = 3;
        s_Count = 1;
        s_Counter = 0;
    }

    static Ref<Owner> Instance()
    {
        static const Ref<Owner>& instance = Immortal<Ref<Owner>, Owner>() = New<Owner>();
        return instance;
    }
    static int counter() { return s_Counter; }
    static void setCounter(int counter) { s_Counter = counter; }

    static inline int s_Count = 1;
    static inline int s_Counter = 0;

private:
    int m_Level = 3;
};

PMR_REFLECT(Owner)
{
    PMR_FIELD(x);
    PMR_FIELD(s);
    PMR_FIELD(l);
    PMR_FIELD(d);
    PMR_FIELD(pets);
    PMR_FIELD(stats);
    PMR_FIELD(record);
    PMR_FIELD(ratio);
    PMR_FIELD(nested);
    PMR_FIELD(old).With(Obsolete{});
    description.AddField("<auto>k__BackingField", TypeOf<int>(), false, false,
                         [](void* self) -> void* { return &static_cast<Owner*>(self)->backing; });
    PMR_STATIC_FIELD(s_Count);
    PMR_PROPERTY(level, setLevel);
    PMR_PROPERTY(Instance);
    PMR_PROPERTY(counter, setCounter);
    PMR_METHOD(Add);
    PMR_METHOD(Reset);
    PMR_METHOD(Join);
    PMR_METHOD(Numbers);
}

} // namespace Palomir::DebuggerSample
