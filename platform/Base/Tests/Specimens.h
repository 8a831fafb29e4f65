/*
 * Defines the described types that the tests for reflection, copying and JSON work on. Each class
 * or struct is plain C++, and the `PMR_REFLECT` blocks below list what reflection shall see of it.
 * The order of the fields there is the order in which they are listed and written, so tests
 * compare against it.
 */
#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <array>

/// Described types for the tests and the fuzzer. Include it from one source file of an executable.
namespace Specimens
{
using namespace Engine;

enum class Mood : std::uint8_t
{
    Calm = 1,
    Wild = 2,
};

struct Spot
{
    float x = 0.0f;
    std::int8_t floor = 0;
};

struct Rarity
{
    int stars = 0;
};

class IFed : public virtual Object
{
};

class Animal : public IFed
{
    PMR_DESCRIBED;

public:
    static inline int s_Births = 0;

    int age() const { return m_Age; }
    void setAge(int age) { m_Age = age; }
    std::string Greet(std::string_view who, float times) const { return Format("{0} x{1}", who, times); }
    static int Twice(int value) { return 2 * value; }

    Mood mood = Mood::Calm;
    // A link and not ownership: copying redirects it, while `Lion::prey` is owned and copied
    // along.
    Weak<Animal> companion;
    int meals = 0;

private:
    int m_Age = 1;
};

class Lion : public Animal
{
public:
    // Both hooks leave a visible mark, so that a test can tell whether they ran.
    void OnBeforeSerialize() { roar = "written"; }
    void OnAfterDeserialize() { meals = 7; }

    std::string roar;
    Ref<Animal> prey;
};

class Zoo : public virtual Object
{
public:
    std::vector<Ref<Animal>> animals;
    OrderedMap<Mood, Spot> spots;
    std::optional<std::string> motto;
    std::vector<bool> gates;
    std::array<std::uint64_t, 2> codes{};
    Value extra;
};

PMR_REFLECT_ENUM(Mood, Calm, Wild);

PMR_REFLECT(Spot)
{
    PMR_FIELD(x);
    PMR_FIELD(floor);
}

PMR_REFLECT(Animal, IFed)
{
    PMR_ATTRIBUTE(Rarity{3});
    PMR_FIELD(m_Age);
    PMR_FIELD(mood);
    PMR_FIELD(companion);
    // Listed by reflection, but left out of JSON and of copies.
    PMR_RUNTIME_FIELD(meals);
    PMR_STATIC_FIELD(s_Births);
    PMR_PROPERTY(age, setAge);
    PMR_METHOD(Greet);
    PMR_METHOD(Twice).NonPublic();
}

PMR_REFLECT(Lion, Animal)
{
    PMR_FIELD(roar);
    PMR_FIELD(prey);
}

PMR_REFLECT(Zoo, Object)
{
    PMR_FIELD(animals);
    PMR_FIELD(spots);
    PMR_FIELD(motto);
    PMR_FIELD(gates);
    PMR_FIELD(codes);
    PMR_FIELD(extra);
}

} // namespace Specimens
