#include "Base/Errors.h"
#include "Base/Reflection/Attribute.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

#include <gmock/gmock.h>

namespace Palomir::TypeLookupSample
{

/// Has only static members.
class Settings
{
public:
    static int value() { return 1; }
};

PMR_REFLECT(Settings)
{
    PMR_ATTRIBUTE(StaticClass{});
    PMR_PROPERTY(value);
}

class Item : public virtual Object
{
public:
    int count = 1;
    int old = 0;
    int backing = 0;
    int Add(int a, int b) const { return a + b; }
};

PMR_REFLECT(Item)
{
    PMR_FIELD(count);
    PMR_FIELD(old).With(Obsolete{});
    description.AddField("<total>k__BackingField", TypeOf<int>(), false, false,
                         [](void* self) -> void* { return &static_cast<Item*>(self)->backing; });
    PMR_METHOD(Add);
}

} // namespace Palomir::TypeLookupSample

namespace Palomir
{
namespace
{

using testing::ElementsAre;

TEST(DebuggerTypes, ConvertTextsToValuesOfTheirType)
{
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<int>(), "12"), Value(12));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<std::uint8_t>(), "255"), Value(std::uint8_t{255}));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<bool>(), "true"), Value(true));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<double>(), "0.5"), Value(0.5));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<float>(), "1.5"), Value(1.5f));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<std::string>(), "abc"), Value("abc"));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<std::vector<int>>(), "[1,2]").Get<std::vector<int>>(),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(ReflectionUtility::Convert(TypeOf<std::vector<int>>(), "[3]").Get<std::vector<int>>(),
              (std::vector<int>{3}));
    try
    {
        ReflectionUtility::Convert(TypeOf<int>(), "x");
        ADD_FAILURE();
    }
    catch (const ArgumentError& error)
    {
        EXPECT_EQ(std::string(error.what()), TypeOf<int>().fullName());
    }
    EXPECT_THROW(ReflectionUtility::Convert(TypeOf<std::uint8_t>(), "256"), ArgumentError);
    EXPECT_THROW(ReflectionUtility::Convert(TypeOf<float>(), "one"), FormatError);
    EXPECT_NE(ReflectionUtility::ConvertValueType(TypeOf<std::int16_t>()), nullptr);
    EXPECT_EQ(ReflectionUtility::ConvertValueType(TypeOf<float>()), nullptr);
}

TEST(DebuggerTypes, KnowTheKeywordsAndAskForOtherNames)
{
    const Type* type = nullptr;
    EXPECT_TRUE(ReflectionTypeCache::GetBaseType("int", type));
    EXPECT_EQ(type, &TypeOf<std::int32_t>());
    EXPECT_TRUE(ReflectionTypeCache::GetBaseType("ulong", type));
    EXPECT_EQ(type, &TypeOf<std::uint64_t>());
    EXPECT_FALSE(ReflectionTypeCache::GetBaseType("float", type));
    EXPECT_FALSE(ReflectionTypeCache::GetBaseType("Int", type));
    ReflectionTypeCache::getTypeFunc() = [](std::string_view name, const Type*& found) {
        found = name == "float" ? &TypeOf<float>() : nullptr;
        return found != nullptr;
    };
    EXPECT_TRUE(ReflectionTypeCache::GetBaseType("float", type));
    EXPECT_EQ(type, &TypeOf<float>());
    ReflectionTypeCache::getTypeFunc() = nullptr;
}

TEST(DebuggerTypes, FindTypesByNameWithOneCacheEach)
{
    const std::string name = "Palomir.TypeLookupSample.Item";
    ReflectionTypeCache* byQualifiedName = ReflectionUtility::GetTypeCacheWithinAssembly(name + ", Core.Tests");
    ASSERT_NE(byQualifiedName, nullptr);
    EXPECT_EQ(ReflectionUtility::GetTypeCacheWithinAssembly(name), byQualifiedName);
    EXPECT_EQ(&ReflectionUtility::GetOrNewTypeCache(TypeOf<TypeLookupSample::Item>()), byQualifiedName);
    EXPECT_EQ(ReflectionUtility::GetTypeWithinAssembly(name), &TypeOf<TypeLookupSample::Item>());
    EXPECT_EQ(ReflectionUtility::GetTypeCacheWithinAssembly("No.Such.Type"), nullptr);
    EXPECT_THROW(
        ReflectionUtility::RegisterTypeCache(std::make_unique<ReflectionTypeCache>(TypeOf<TypeLookupSample::Item>())),
        DuplicateKeyError);
    EXPECT_TRUE(ReflectionUtility::CreateInstance(name).object().Is<TypeLookupSample::Item>());
    EXPECT_THROW(ReflectionUtility::CreateInstance("No.Such.Type"), FileNotFoundError);
    EXPECT_FALSE(ReflectionUtility::loadedAssemblyCaches().empty());

    const std::vector<std::string> names =
        ReflectionUtility::GetAssemblyAllTypeName(nullptr, {}, std::vector<std::string>{"TypeLookupSample"});
    EXPECT_THAT(names, ElementsAre("Palomir.TypeLookupSample.Item", "Palomir.TypeLookupSample.Settings"));
    EXPECT_TRUE(ReflectionUtility::CheckIsContain("abc", {}, true));
    EXPECT_FALSE(ReflectionUtility::CheckIsContain(std::nullopt, std::vector<std::string>{"a"}, true));
}

TEST(DebuggerTypes, ListVisibleMembersAndWarnOfMissingOnes)
{
    std::vector<std::string> warnings;
    ReflectionTypeCache::logWarningAction() = [&warnings](std::string_view text) { warnings.emplace_back(text); };
    ReflectionTypeCache& cache = ReflectionUtility::GetOrNewTypeCache(TypeOf<TypeLookupSample::Item>());
    std::vector<std::string> fields;
    for (const Field* field : cache.GetVisibleFields())
    {
        fields.push_back(field->name);
    }
    EXPECT_THAT(fields, ElementsAre("count"));
    EXPECT_EQ(cache.GetField("count", BindingFlags::Public | BindingFlags::Instance)->name, "count");
    EXPECT_EQ(cache.GetField("missing", BindingFlags::All), nullptr);
    EXPECT_EQ(cache.GetProperty("missing", BindingFlags::All), nullptr);
    EXPECT_EQ(cache.GetMethod("missing", BindingFlags::All), nullptr);
    EXPECT_NE(cache.GetMethod("Add", BindingFlags::All), nullptr);
    const std::vector<std::string> parameters = {"int", "", "int", ""};
    EXPECT_NE(cache.GetMethod("Add", parameters), nullptr);
    const std::vector<std::string> wrong = {"string", ""};
    EXPECT_EQ(cache.GetMethod("Add", wrong), nullptr);
    EXPECT_THAT(warnings, ElementsAre("Unable to GetField - field is null missing",
                                      "Unable to GetProperty - property is null missing",
                                      "Unable to GetMethod - methodInfo is null missing",
                                      "Unable to GetMethod - methodInfo is null Add"));
    ReflectionTypeCache::logWarningAction() = nullptr;
}

TEST(DebuggerTypes, TellStaticMembers)
{
    const Type& item = TypeOf<TypeLookupSample::Item>();
    EXPECT_FALSE(ReflectionUtils::IsStatic(*item.GetField("count")));
    EXPECT_FALSE(ReflectionUtils::IsStatic(*item.GetMethod("Add")));
    EXPECT_TRUE(ReflectionUtils::IsStatic(*TypeOf<TypeLookupSample::Settings>().GetProperty("value")));
    EXPECT_TRUE(ReflectionUtils::IsStatic(TypeOf<TypeLookupSample::Settings>()));
    EXPECT_FALSE(ReflectionUtils::IsStatic(item));
    Member member;
    member.name = "m";
    member.declaringType = &item;
    try
    {
        ReflectionUtils::IsStatic(member);
        ADD_FAILURE();
    }
    catch (const NotSupportedError& error)
    {
        EXPECT_THAT(error.what(), testing::StartsWith("Unable to determine IsStatic for member "
                                                      "Palomir.TypeLookupSample.Item.mMemberType was "));
    }
    EXPECT_TRUE(ReflectionUtility::DontGetMembers(TypeOf<double>()));
    EXPECT_TRUE(ReflectionUtility::DontGetMembers(TypeOf<std::string>()));
    EXPECT_FALSE(ReflectionUtility::DontGetMembers(TypeOf<float>()));
}

} // namespace
} // namespace Palomir
