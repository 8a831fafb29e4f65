/*
 * Binds functions to named properties of groups that already exist in the global formatter; they
 * write dates, database values and a type's static properties into the output of a parse. Each
 * installer fetches its group by name, so the groups have to be registered first. The debug
 * function works while a parse runs: it finds a type by name and registers a new group for it in
 * the formatter that is parsing. A process-wide set of type names limits that to one attempt per
 * name during play.
 */
#include "TextSystem/Runtime/FMT/FMTParserRegister.h"

#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Containers.h"
#include "Base/Text/Parse.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Reflection/ReflectionInterface.h"
#include "TextSystem/Runtime/FMT/FMT.h"
#include "TextSystem/Runtime/FMT/FMTDatabase.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"

#include <cmath>

namespace Palomir
{
namespace
{

constexpr double k_MillisecondsPerSecond = 1000.0;

// Type names that were asked for during play. RegisterTypeOnDemand fills the set and
// ResetStaticVariables empties it.
HashSet<std::string>& s_RegisterReflectPropertiesCache()
{
    return Immortal<HashSet<std::string>, FMTParserRegister>();
}

/// An argument's seconds: 0 for none, or for a text that is not a number.
double SecondsOf(std::optional<std::string_view> arg)
{
    // NaN parses as a number but has no place in the ordering that the clamp in Offset relies on,
    // so it counts as 0 here. An infinity passes, and Offset turns it into the first or last date.
    const std::optional<double> seconds = arg ? TryParse<double>(*arg) : std::nullopt;
    return seconds && !std::isnan(*seconds) ? *seconds : 0;
}

/// The date that many seconds on, kept within the years 1 to 9999 whatever the text asked for.
DateTime Offset(const DateTime& date, double seconds)
{
    // Both bounds are whole milliseconds well below 2^53, so a double holds them exactly.
    static const double first = static_cast<double>(DateTime(1, 1, 1).ToUnixTimeMilliseconds());
    static const double last = static_cast<double>(DateTime(9999, 12, 31, 23, 59, 59, 999).ToUnixTimeMilliseconds());
    // The sum is made in floating point so that a huge argument cannot overflow an integer: 90
    // seconds add 90000, and 1e300 merely gives a number beyond the upper bound.
    const double milliseconds = static_cast<double>(date.ToUnixTimeMilliseconds()) + seconds * k_MillisecondsPerSecond;
    // The clamp has to come before the rounding, because llround has no defined result for a value
    // that does not fit its integer type.
    return DateTime::FromUnixTimeMilliseconds(std::llround(std::clamp(milliseconds, first, last)));
}

/// The argument as a key, the empty one without an argument; a view, so that a lookup copies nothing.
std::string_view KeyOf(std::optional<std::string_view> arg)
{
    return arg.value_or(std::string_view());
}

// Uses GetPropertyParser where the "D" and "Debug" installers use GetOrCreatePropertyParser: both
// date properties must already be in the group.
void RegisterDates()
{
    const Ref<FMTObjectPatternParser> group = GlobalFMT::Instance()->GetParser("S");
    group->GetPropertyParser("date")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                      FMTOutput& output) {
        // The clock is read when the token is expanded, not when the function is registered.
        output.Append(Offset(DateTime::Now(), SecondsOf(arg)));
    };
    group->GetPropertyParser("shortdate")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                           FMTOutput& output) {
        // With a fixed base the argument acts as a count of seconds since the start of 2023: 86400
        // gives 2023-01-02 00:00:00.
        output.Append(Offset(FMTParserRegister::s_ServerUtcDateTime, SecondsOf(arg)));
    };
}

// Resolved again for each token, so the registered functions hold no reference to a database. One
// must be set by the time such a token is expanded.
FMTDatabase& Database()
{
    return *GlobalFMTDatabase::Instance()->database;
}

// The five functions differ only in the type they read. The argument is the key, a missing
// argument means the empty key, and the number getters are given 0 as their default.
void RegisterDatabase()
{
    const Ref<FMTObjectPatternParser> group = GlobalFMT::Instance()->GetParser("D");
    group->GetOrCreatePropertyParser("str")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                             FMTOutput& output) {
        output.Append(Database().GetString(KeyOf(arg), ""));
    };
    group->GetOrCreatePropertyParser("int")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                             FMTOutput& output) {
        output.Append(Database().GetInt(KeyOf(arg), 0));
    };
    group->GetOrCreatePropertyParser("long")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                              FMTOutput& output) {
        output.Append(Database().GetLong(KeyOf(arg), 0));
    };
    group->GetOrCreatePropertyParser("float")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                               FMTOutput& output) {
        output.Append(Database().GetFloat(KeyOf(arg), 0.0f));
    };
    group->GetOrCreatePropertyParser("double")->parserFunc = [](std::optional<std::string_view> arg, FMTParserContext&,
                                                                FMTOutput& output) {
        output.Append(Database().GetDouble(KeyOf(arg), 0.0));
    };
}

// Only names are marked here; unlike the other installers, this one supplies no function of its
// own.
void RegisterEchoes()
{
    const Ref<FMTObjectPatternParser> group = GlobalFMT::Instance()->GetParser("self");
    group->SetEchoParserFunc("playAnim");
    group->SetEchoParserFunc("playSound");
    group->SetEchoParserFunc("setText");
}

// Writes its notice before anything else, so the text shows even when the type is unknown or its
// name was handled before.
void RegisterTypeOnDemand(std::optional<std::string_view> arg, FMTParserContext& context, FMTOutput& output)
{
    const std::string typeName(KeyOf(arg));
    output.Append("<color=yellow>[DEBUG]Debug.RegisterReflectProperties(\"", typeName, "\")</color>");
    // The play test comes first: outside play the set is neither read nor filled, and each call
    // registers the type again. During play the insertion both checks and records the name, ahead
    // of the lookup, so a name that is not found is not searched for again until the set is
    // cleared.
    if (PmrGameFrame::isPlaying && !s_RegisterReflectPropertiesCache().insert(typeName).second)
    {
        return;
    }
    // The formatter of the running parse, which need not be the global one; the null check below
    // covers a context without one.
    const Ref<FMT> fmt = context.currentFMT();
    const Type* type = nullptr;
    try
    {
        type = &Reflection::ReflectionInterface::FindType(typeName);
    }
    catch (const FileNotFoundError&)
    {
        // An unknown type name ends quietly, so a typing error in a text does not abort the parse.
        // Other errors pass through.
        return;
    }
    if (fmt)
    {
        // The group takes the type's full name, whatever spelling the argument used. Only static
        // properties are selected, because the values are read without an object.
        FMTUtils::RegisterReflectProperties(*fmt, *type, type->fullName(), BindingFlags::Static | BindingFlags::Public);
    }
}

void RegisterDebug()
{
    const Ref<FMTObjectPatternParser> group = GlobalFMT::Instance()->GetParser("Debug");
    group->GetOrCreatePropertyParser("RegisterReflectProperties")->parserFunc = &RegisterTypeOnDemand;
}

// Reads the property with an empty Value in place of an object, which suits static properties
// only. A list is unpacked first so that its items are written one by one.
void AppendStaticValue(const Property& property, FMTOutput& output)
{
    const Value value = property.GetValue(Value());
    if (IsList(value))
    {
        const std::vector<Value> items = ListItems(value);
        output.AppendParamArray(items);
    }
    else
    {
        output.Append(value);
    }
}

} // namespace

const DateTime FMTParserRegister::s_ServerUtcDateTime(2023, 1, 1);

void FMTParserRegister::RegisterDefaultParsers()
{
    RegisterDates();
    RegisterDatabase();
    RegisterEchoes();
    RegisterDebug();
}

// Groups registered earlier stay in their formatters; the next request for such a type builds its
// group anew and replaces the old one.
void FMTParserRegister::ResetStaticVariables()
{
    s_RegisterReflectPropertiesCache().clear();
}

// The group is filled completely before the last line hands it to the formatter, so an error on
// the way leaves `fmt` as it was.
void FMTUtils::RegisterReflectProperties(FMT& fmt, const Type& reflType, const std::string& styleGroupName,
                                         BindingFlags bindingFlags)
{
    const Ref<FMTObjectPatternParser> parser = New<FMTObjectPatternParser>(styleGroupName);
    const std::vector<const Property*> properties = reflType.GetProperties(bindingFlags);
    for (const Property* property : properties)
    {
        // The function keeps a copy of the group name but only a pointer to the property, so the
        // type's description must outlive the group. The value is read at each expansion: a
        // property `speed` of 5 in group `Game` writes "Game.speed=5", and a later token shows the
        // new value.
        parser->RegisterReplaceFunc(
            std::string_view(styleGroupName), property->name,
            [styleGroupName, property](std::optional<std::string_view>, FMTParserContext&, FMTOutput& output) {
                output.Append(styleGroupName, ".", property->name, "=");
                AppendStaticValue(*property, output);
            },
            FMTEvalFunc());
    }
    // Holds its own copy of the property list, as the local one is gone by the time the token is
    // expanded.
    parser->RegisterReplaceFunc(
        std::string_view(styleGroupName), "printSelf",
        [styleGroupName, properties](std::optional<std::string_view>, FMTParserContext&, FMTOutput& output) {
            for (const Property* property : properties)
            {
                output.Append(styleGroupName, ".", property->name, "=");
                output.AppendLine(property->GetValue(Value()));
            }
        },
        FMTEvalFunc());
    fmt.RegisterReplaceFunc(styleGroupName, parser);
}

} // namespace Palomir
