#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/ReflectionDebugger/ReflectTreeObject.h"

#include <deque>

namespace Palomir
{

class Debugger;

/// One command word of the debugger's console.
struct ReflectDebuggerCommand
{
    std::string name;
    /// Splits the argument text for `executeArgs`; 0 hands the text whole to `execute`.
    char token = ' ';
    Action<ReflectDebuggerCommand&, std::span<const std::string>> executeArgs;
    Action<ReflectDebuggerCommand&, std::string_view> execute;
    /// The help text; an empty one leaves the command out of `help`.
    std::string tips;
};

/// Splits a line into a command word and its arguments, and runs the command; a word that is no command is a
/// variable path to print.
class ReflectDebuggerParser : public virtual Object
{
public:
    /// Always answers the empty text.
    std::string Parse(std::string_view command);
    /// Raises `DuplicateKeyError` for a word that is registered.
    void RegisterCommand(ReflectDebuggerCommand command);

    const OrderedMap<std::string, ReflectDebuggerCommand>& command() const { return m_Command; }
    Weak<Debugger> debugger;

private:
    OrderedMap<std::string, ReflectDebuggerCommand> m_Command;
};

/// The debugger's variables and its value stack of results. Nothing leaves the variables.
class ReflectDebuggerContext : public virtual Object
{
public:
    static constexpr std::size_t k_MaxStackCount = 21;

    void SetVariable(const std::string& name, Ref<ReflectTreeObject> varObj);
    /// A node named `varName` over the object, refreshed.
    void SetVariable(const std::string& name, std::string varName, const Value& target);
    bool GetVariable(std::string_view name, Ref<ReflectTreeObject>& varObj) const;

    /// Adds the node as the newest entry; past 21 entries the oldest goes.
    void Push(Ref<ReflectTreeObject> reflectTreeObject);
    /// A refreshed temporary node over the object, which is not pushed.
    Ref<ReflectTreeObject> Push(const Value& retObject);
    /// The newest entry, removed; or none.
    Ref<ReflectTreeObject> Pop();
    /// The newest entry, or none.
    Ref<ReflectTreeObject> Top() const;
    std::size_t stackCount() const { return m_TreeObjectStack.size(); }

    int maxTravelDepth = 1;
    bool verbose = false; ///< Kept for the console; nothing here reads it.
    ReflectObjectPrintOption printOption;
    Weak<Debugger> debugger;

private:
    HashMap<std::string, Ref<ReflectTreeObject>> m_TreeObjectVariables;
    std::deque<Ref<ReflectTreeObject>> m_TreeObjectStack;
};

/// A text console for live objects. A console of the game makes one, sets `echoAction`, registers the built-in
/// commands and hands it lines: `set`, `setv`, `invoke`, `top` and `help`, or a variable path to print. Its only output
/// is the echo action. A failure inside a line is echoed as the error's kind and message, and the next line runs as
/// usual. Main thread only: printing shares one builder.
class Debugger : public virtual Object
{
public:
    /// Registers `set`, `setv`, `invoke`, `top` and `help`, in this order. Call it once.
    void RegisterCommands();
    /// Echoes the line, then runs it.
    void Parse(std::string_view command);

    /// The node of a variable path such as 'v', 'v.member' or 'v.list[2].member', refreshed; none, after echoing
    /// "unable to find {0}", when it does not resolve.
    Ref<ReflectTreeObject> GetVariable(std::string_view commandName);
    /// The member of the named type, read without an owner. Raises `FileNotFoundError` for an unknown type.
    Ref<ReflectTreeObject> FindInstanceOf(std::string_view typeName, std::string_view instanceName);
    /// Resolves a dotted member path from a type and stores the node as a variable. Raises `KeyError` with
    /// "<MISSING> : " and the piece that names nothing.
    Ref<ReflectTreeObject> Set(std::string_view typeName, std::string_view command, const std::string& varname);
    Ref<ReflectTreeObject> Get(std::string_view varname) const;
    void SetVariable(const std::string& name, std::string varName, const Value& target);

    void Print(std::string_view typeName, std::string_view command, const ReflectObjectPrintOption& option);
    void Print(const ReflectObjectPrintOption& option);
    void Print(std::string_view varname, const ReflectObjectPrintOption& option);
    static std::string PrintString(const ReflectTreeObject& childInstance, std::string& stringBuilder,
                                   const ReflectObjectPrintOption& option);
    static std::string PrintString(const ReflectTreeObject& childInstance, const ReflectObjectPrintOption& option);
    void Log(const ReflectTreeObject& childInstance);
    void Log(std::string_view msg);
    /// Prints the result and pushes it on the value stack; echoes a tab and "return <null>" for none.
    void SetReturnValue(const Value& retObject);
    /// Prints the newest entry of the value stack, or echoes "<EMPTY>".
    void Top();
    /// Splits call arguments at the commas outside brackets and braces.
    static void SplitStingCommand(std::string_view inputCommand, std::vector<std::string>& resultArgs);

    Action<std::string_view> echoAction;
    const ReflectObjectPrintOption defaultOption;

    const Ref<ReflectDebuggerParser>& parser();
    const Ref<ReflectDebuggerContext>& context();

private:
    void OnSet(std::span<const std::string> args);
    void OnSetValue(std::span<const std::string> args);
    void OnInvoke(std::span<const std::string> args);
    void OnTop();
    void OnHelp();
    std::string HelpOf(std::string_view commandName) const;

    Ref<ReflectDebuggerParser> m_ReflectDebuggerParser;
    Ref<ReflectDebuggerContext> m_Context;
    std::vector<std::string> m_InvokeArgs;
};

} // namespace Palomir
