/*
 * Checks reflection and the two features that work through it, copying with `Copier` and reading
 * and writing with `Json`. The described types come from Specimens.h, and the ones added here
 * cover harder layouts: a template, fields kept outside the object, and a virtual base. The copier
 * tests compare the JSON of original and copy where a field by field check might miss something.
 * Since text, copies and member lists follow the descriptions, changing a described field or its
 * order changes the expected results here.
 */
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Copier.h"
#include "Base/Tests/Specimens.h"

#include <gmock/gmock.h>

#include <memory>

namespace Specimens
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A described class template, whose private content is found among the non-public fields, ahead of
// the inherited `m_Age`.
template <class T>
class Cage : public Animal
{
    PMR_REFLECT_TEMPLATE(Cage, Animal) { PMR_FIELD(m_Content); }

    T m_Content{};
};

/// Stands for an object that only its owner makes, such as a scene object: text may refer to one, never create one.
class Keeper : public Animal
{
public:
    // Must stay 0: text that names this class has to be refused before the constructor runs.
    static inline int s_Made = 0;

    Keeper() { ++s_Made; }
};

PMR_REFLECT(Keeper, Animal)
{
    PMR_ATTRIBUTE(SharedByReference{});
}

/// Keeps some of its fields in a block of its own, reached through reference members of the fields' names, as a record
/// does that keeps what its hot path does not read out of its own bytes.
class Kennel : public Animal
{
    struct Block
    {
        std::string sign;
        Ref<Animal> guest;
    };

    // Must be declared before `sign` and `guest`, since members are initialised in the order of
    // declaration and those two bind to what this points to.
    std::unique_ptr<Block> m_Block = std::make_unique<Block>();

public:
    Kennel() = default;
    // The references stay bound to the block they were made with, so a copy has to be a new kennel
    // that is filled field by field.
    Kennel(const Kennel&) = delete;
    Kennel& operator=(const Kennel&) = delete;

    std::string& sign = m_Block->sign;
    int beds = 0;
    Ref<Animal>& guest = m_Block->guest;
};

PMR_REFLECT(Kennel, Animal)
{
    PMR_FIELD(sign);
    PMR_FIELD(beds);
    PMR_FIELD(guest);
}

/// Derives from its described base virtually, so that where the base lies in an object depends on the object's class.
class Nest : public virtual Animal
{
public:
    int eggs = 0;
};

PMR_REFLECT(Nest, Animal)
{
    PMR_FIELD(eggs);
}

/// Places the virtual `Animal` of its `Nest` at another distance than a `Nest` alone has it.
class Rookery : public Nest
{
public:
    std::string tree;
};

PMR_REFLECT(Rookery, Nest)
{
    PMR_FIELD(tree);
}

// Works for fields and methods alike and keeps their order, which the tests check.
template <class M>
std::vector<std::string> NamesOf(const std::vector<const M*>& members)
{
    std::vector<std::string> names;
    for (const M* member : members)
    {
        names.push_back(member->name);
    }
    return names;
}

TEST(Reflection, TypesAreFoundByFullNameAndKnowTheirAncestry)
{
    const Type* lion = Type::Find("Specimens.Lion");
    ASSERT_EQ(lion, &TypeOf<Lion>());
    EXPECT_EQ(lion->name(), "Lion");
    EXPECT_EQ(lion->namespaceName(), "Specimens");
    EXPECT_TRUE(lion->IsSubclassOf(TypeOf<Object>()));
    // An interface is not counted among the ancestors by `IsSubclassOf`, though a Lion can be
    // assigned to it, as the next line shows.
    EXPECT_FALSE(lion->IsSubclassOf(TypeOf<IFed>()));
    EXPECT_TRUE(TypeOf<IFed>().IsAssignableFrom(*lion));
    // The attribute is declared on Animal, so the lookup must go up through the base types.
    EXPECT_EQ(lion->FindAttribute<Rarity>()->stars, 3);
    EXPECT_EQ(&lion->CreateObject()->GetType(), lion);
    // The name without its namespace finds nothing, and the result is null, not an error.
    EXPECT_EQ(Type::Find("Lion"), nullptr);
}

TEST(Reflection, MembersAreFilteredByFlagsOwnOnesFirst)
{
    using enum BindingFlags;
    const Type& lion = TypeOf<Lion>();
    // Lion's own `roar` and `prey` come before the fields of Animal. `m_Age` is missing because it
    // is non-public, and `s_Births` because static fields were not asked for.
    EXPECT_THAT(NamesOf(lion.GetFields(Instance | Public)), ElementsAre("roar", "prey", "mood", "companion", "meals"));
    // `s_Births` is public in C++ but is described as non-public, so it appears here.
    EXPECT_THAT(NamesOf(lion.GetFields(Static | Instance | NonPublic)), ElementsAre("m_Age", "s_Births"));
    EXPECT_THAT(NamesOf(lion.GetMethods(Static | NonPublic)), ElementsAre("Twice"));
    EXPECT_THAT(NamesOf(TypeOf<Cage<int>>().GetFields(Instance | NonPublic)), ElementsAre("m_Content", "m_Age"));
    EXPECT_EQ(ToText(Instance | Public), "Instance, Public");
}

TEST(Reflection, MembersAreReadWrittenAndInvokedWithExactTypes)
{
    const Type& type = TypeOf<Lion>();
    const auto lion = New<Lion>();
    type.GetField("m_Age")->SetValue(lion, 5);
    EXPECT_EQ(type.GetProperty("age")->GetValue(lion).Get<int>(), 5);
    // A static field belongs to no object, so null is accepted here, while an instance field
    // raises on null at the end of this test.
    type.GetField("s_Births")->SetValue(nullptr, 9);
    EXPECT_EQ(Animal::s_Births, 9);

    const Method& greet = *type.GetMethod("Greet");
    EXPECT_EQ(greet.Invoke(lion, std::array<Value, 2>{"Ada", 1.5f}).Get<std::string>(), "Ada x1.5");
    // The int 1 is not converted to the float that the method takes. Arguments must have the exact
    // type, and a missing one is an `ArgumentError`.
    EXPECT_THROW(greet.Invoke(lion, std::array<Value, 2>{"Ada", 1}), CastError);
    EXPECT_THROW(greet.Invoke(lion), ArgumentError);
    EXPECT_THROW(type.GetField("roar")->GetValue(New<Animal>()), CastError);
    EXPECT_THROW(type.GetField("roar")->GetValue(nullptr), NullReferenceError);
}

TEST(Reflection, TextConvertsOnlyToValuesThatFit)
{
    EXPECT_EQ(TryParseEnum<Mood>("Wild"), Mood::Wild);
    // Mood is stored in 8 bits, so 256 must be refused and not wrapped to 0.
    EXPECT_EQ(TryParseEnum<Mood>("256"), std::nullopt);
    EXPECT_EQ(TypeOf<std::int8_t>().FromText("-128"), Value(std::int8_t{-128}));
    EXPECT_EQ(TypeOf<std::uint32_t>().FromText("-1"), std::nullopt);
    // A value of the enum without a name, such as 7, is written as its number.
    EXPECT_EQ(Format("{0} {1} {2}", Mood::Wild, Mood{7}, Value(0.1f)), "Wild 7 0.1");
}

TEST(Reflection, BoxedValuesAreCopiedNotShared)
{
    Value original = Value::From(std::vector<int>{1, 2});
    const Value copy = original;
    // Empties the vector inside the first value through its raw storage. The copy must keep 1 and
    // 2.
    static_cast<std::vector<int>*>(original.data())->clear();
    EXPECT_THAT(copy.Get<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_FALSE(copy == original);
    EXPECT_THROW(copy.Get<Ref<Animal>>(), CastError);
}

// A `Ref` is treated as owned and is copied, once for each object. A `Weak` is a link: it leads to
// the copy if its target was copied too, and otherwise stays with the original target.
TEST(Copier, CopiesOwnedObjectsOnceAndRedirectsLinksWhateverTheOrder)
{
    const auto zoo = New<Zoo>();
    const auto stranger = New<Animal>();
    const auto lion = New<Lion>();
    zoo->animals = {New<Animal>(), lion, lion};
    lion->prey = New<Animal>();
    lion->companion = stranger;
    // This link is met before the lion whose prey it points to, so it can be redirected only after
    // the prey has been copied.
    zoo->animals[0]->companion = lion->prey;
    zoo->animals[0]->meals = 3;

    const Ref<Zoo> copy = Copier::Clone(zoo);
    const auto lionCopy = copy->animals[1].Cast<Lion>();
    EXPECT_NE(lionCopy, lion);
    EXPECT_EQ(copy->animals[2], lionCopy);
    EXPECT_NE(lionCopy->prey, lion->prey);
    EXPECT_EQ(copy->animals[0]->companion, lionCopy->prey);
    EXPECT_EQ(lionCopy->companion, stranger);
    // `meals` is a runtime field and is not copied, so the 3 is left behind. The lion's copy shows
    // 7 because `OnAfterDeserialize` sets it.
    EXPECT_EQ(copy->animals[0]->meals, 0);
    EXPECT_EQ(lionCopy->roar, "written");
    EXPECT_EQ(lionCopy->meals, 7);
}

TEST(Copier, FindsEachFieldOfTheCopyThroughTheCopyEvenOutsideItsBytes)
{
    const auto kennel = New<Kennel>();
    kennel->mood = Mood::Wild;
    kennel->sign = std::string(40, 'k'); // longer than fits in the text itself, so it owns memory
    kennel->beds = 3;
    kennel->guest = New<Animal>();
    kennel->guest->setAge(6);

    // Kennel's fields lie outside its bytes, so an address worked out from the original's layout
    // would miss them. The copier has to ask the copy where its own `sign` and `guest` are.
    const Ref<Kennel> copy = Copier::Clone(kennel);
    EXPECT_EQ(copy->mood, Mood::Wild);
    EXPECT_EQ(copy->sign, std::string(40, 'k'));
    EXPECT_EQ(copy->beds, 3);
    ASSERT_TRUE(copy->guest);
    EXPECT_NE(copy->guest, kennel->guest);
    EXPECT_EQ(copy->guest->age(), 6);
    EXPECT_EQ(Json::Write(copy), Json::Write(kennel));

    // Changes to the copy must not reach the original, which they would if both shared one block.
    copy->sign = "copy";
    copy->guest->setAge(1);
    EXPECT_EQ(kennel->sign, std::string(40, 'k'));
    EXPECT_EQ(kennel->guest->age(), 6);
}

TEST(Copier, ReachesTheFieldsOfAVirtualBaseThroughEachObject)
{
    const auto rookery = New<Rookery>();
    rookery->setAge(9);
    rookery->mood = Mood::Wild;
    // A weak link to itself, which must lead to the copy afterwards. Being weak, it does not keep
    // the object alive.
    rookery->companion = rookery;
    rookery->eggs = 4;
    rookery->tree = "oak";

    const Ref<Rookery> copy = Copier::Clone(rookery);
    EXPECT_EQ(copy->age(), 9);
    EXPECT_EQ(copy->mood, Mood::Wild);
    EXPECT_EQ(copy->companion.Lock(), copy);
    EXPECT_EQ(copy->eggs, 4);
    EXPECT_EQ(copy->tree, "oak");
    EXPECT_EQ(Json::Write(copy), Json::Write(rookery));
}

TEST(Json, EveryKindOfMemberSurvivesARoundTrip)
{
    // Written exactly as the writer would put it, so the result can be compared as text. Base
    // fields come before Lion's own, `roar` already holds what `OnBeforeSerialize` sets, NaN is a
    // text because JSON has no such number, and the float in `extra` carries its type so that it
    // is read back as a float.
    const std::string text =
        R"({"animals":[{"$type":"Specimens.Lion","m_Age":4,"mood":"Wild","companion":null,"roar":"written","prey":null},)"
        R"(null],"spots":{"Wild":{"x":0.1,"floor":-2},"Calm":{"x":"NaN","floor":0}},"motto":"","gates":[true,false],)"
        R"("codes":[0,18446744073709551615],"extra":[1,"a",{"$type":"float","$value":2.5}]})";
    const auto zoo = Json::Read<Ref<Zoo>>(text);
    EXPECT_EQ(zoo->animals[0]->meals, 7);
    EXPECT_EQ(Json::Write(zoo), text);
    EXPECT_EQ(Json::Write(Copier::Clone(zoo)), text);
}

TEST(Json, BadInputSaysWhatAndWhere)
{
    // Each message tells what was wrong, and the first two also give the path to the value. The
    // last text would nest 100000 arrays and has to be stopped by the depth bound, not by running
    // out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"gates":[true,1]})", "at gates[1]: expected true or false, found 1"},
        {R"({"spots":{"Calm":{"floor":128}}})", "at spots.Calm.floor: 128 does not fit sbyte"},
        {R"({"spots":{"Sad":{}}})", "\"Sad\" is not a Specimens.Mood"},
        {R"({"codes":[-1,0]})", "-1 does not fit ulong"},
        {R"({"codes":[1]})", "cannot hold 1 elements"},
        {R"({"animals":[{"$type":"Specimens.Zoo"}]})", "Specimens.Zoo is not a Specimens.Animal"},
        {R"({"animals":[{"$type":"Dodo"}]})", "unknown type Dodo"},
        {R"({"motto":)", "line 1"},
        {std::string(100000, '['), "nested more than"},
    };
    for (const auto& [text, message] : cases)
    {
        EXPECT_THAT([&] { Json::Read<Ref<Zoo>>(text); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST(Json, TextCannotMakeWhatIsSharedByReferenceNorRunItsConstructor)
{
    // A Keeper is an Animal and so would fit the list. It is refused for its `SharedByReference`
    // attribute alone.
    EXPECT_THAT([] { Json::Read<Ref<Zoo>>(R"({"animals":[{"$type":"Specimens.Keeper"}]})"); },
                ThrowsMessage<FormatError>(HasSubstr("a Specimens.Keeper cannot be created here")));
    EXPECT_EQ(Keeper::s_Made, 0);
}

TEST(Json, ReferenceLoopRaisesUnlessIgnored)
{
    const auto lion = New<Lion>();
    lion->prey = lion;
    EXPECT_THROW(Json::Write(lion), InvalidOperationError);
    // Ignoring loops leaves out the whole field that would close the loop, its name included.
    EXPECT_THAT(Json::Write(lion, {.ignoreReferenceLoops = true}), testing::Not(HasSubstr("prey")));
    // Breaks the cycle by hand; otherwise the lion would hold itself and never end.
    lion->prey = nullptr;
}

} // namespace
} // namespace Specimens
