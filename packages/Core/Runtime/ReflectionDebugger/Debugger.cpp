#include "Core/Runtime/ReflectionDebugger/Debugger.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"

namespace Palomir
{
namespace
{

constexpr std::string_view k_SetTips = "设置变量\r\n"
                                       "    set <var_name> <type_name> <member_name> or set <to_var_name> "
                                       "<from_var_name>\r\n"
                                       "    example:\r\n"
                                       "        set a Framework.ChatInterface Instance\r\n"
                                       "        将 Framework.ChatInterface.Instance 设置到变量a\r\n"
                                       "        输入 a 执行就可以查看a变量成员变量\r\n";
constexpr std::string_view k_SetValueTips = "设置变量\r\n"
                                            "    setv <var_name> <var_value>\r\n";
constexpr std::string_view k_InvokeTips = "调用函数\r\n"
                                          "    invoke <var_name> <func_name> <arg_0>,<arg_1>,...\r\n";
constexpr std::string_view k_TopTips = "打印堆栈顶端\r\n"
                                       "    top\r\n";

std::string& s_StringBuilder()
{
    return Immortal<std::string, Debugger>();
}

std::string ErrorText(const std::exception& error)
{
    const auto* known = dynamic_cast<const Error*>(&error);
    return std::string(known != nullptr ? known->kind() : std::string_view("Exception")) + ": " + error.what();
}

} // namespace

std::string ReflectDebuggerParser::Parse(std::string_view command)
{
    if (IsBlank(command))
    {
        return {};
    }
    const std::size_t blank = command.find(' ');
    std::string_view word = command;
    std::string_view arguments;
    if (blank != std::string_view::npos && blank > 0)
    {
        word = Trim(command.substr(0, blank));
        arguments = Trim(command.substr(blank + 1));
    }
    if (ReflectDebuggerCommand* found = m_Command.Find(word))
    {
        ReflectDebuggerCommand held = *found;
        if (held.token != 0)
        {
            const std::vector<std::string> pieces = Split(arguments, held.token);
            held.executeArgs(held, pieces);
        }
        else
        {
            held.execute(held, arguments);
        }
        return {};
    }
    const Ref<Debugger> owner = debugger.Lock();
    if (!owner)
    {
        return {};
    }
    if (const Ref<ReflectTreeObject> node = owner->GetVariable(word))
    {
        owner->Log(*node);
    }
    return {};
}

void ReflectDebuggerParser::RegisterCommand(ReflectDebuggerCommand command)
{
    const std::string name = command.name;
    m_Command.Add(name, std::move(command));
}

void ReflectDebuggerContext::SetVariable(const std::string& name, Ref<ReflectTreeObject> varObj)
{
    m_TreeObjectVariables.Set(name, std::move(varObj));
}

void ReflectDebuggerContext::SetVariable(const std::string& name, std::string varName, const Value& target)
{
    const Ref<ReflectTreeObject> node = target.hasValue()
                                            ? ReflectTreeObject::Create(*target.type(), std::move(varName), target)
                                            : ReflectTreeObject::Create(TypeOf<Value>(), std::move(varName), target);
    node->Refresh(*this, std::nullopt);
    SetVariable(name, node);
}

bool ReflectDebuggerContext::GetVariable(std::string_view name, Ref<ReflectTreeObject>& varObj) const
{
    const Ref<ReflectTreeObject>* found = m_TreeObjectVariables.Find(name);
    varObj = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

void ReflectDebuggerContext::Push(Ref<ReflectTreeObject> reflectTreeObject)
{
    if (m_TreeObjectStack.size() >= k_MaxStackCount)
    {
        m_TreeObjectStack.pop_front();
    }
    m_TreeObjectStack.push_back(std::move(reflectTreeObject));
}

Ref<ReflectTreeObject> ReflectDebuggerContext::Push(const Value& retObject)
{
    const Ref<ReflectTreeObject> node = ReflectTreeObject::CreateTemp(retObject, "STACK_VAL");
    node->Refresh(*this, std::nullopt);
    return node;
}

Ref<ReflectTreeObject> ReflectDebuggerContext::Pop()
{
    if (m_TreeObjectStack.empty())
    {
        return nullptr;
    }
    const Ref<ReflectTreeObject> newest = m_TreeObjectStack.back();
    m_TreeObjectStack.pop_back();
    return newest;
}

Ref<ReflectTreeObject> ReflectDebuggerContext::Top() const
{
    return m_TreeObjectStack.empty() ? nullptr : m_TreeObjectStack.back();
}

const Ref<ReflectDebuggerParser>& Debugger::parser()
{
    if (!m_ReflectDebuggerParser)
    {
        m_ReflectDebuggerParser = New<ReflectDebuggerParser>();
        m_ReflectDebuggerParser->debugger = Weak<Debugger>(this);
    }
    return m_ReflectDebuggerParser;
}

const Ref<ReflectDebuggerContext>& Debugger::context()
{
    if (!m_Context)
    {
        m_Context = New<ReflectDebuggerContext>();
        m_Context->debugger = Weak<Debugger>(this);
    }
    return m_Context;
}

void Debugger::RegisterCommands()
{
    const Weak<Debugger> self(this);
    const auto withArgs = [self](void (Debugger::*run)(std::span<const std::string>)) {
        return [self, run](ReflectDebuggerCommand&, std::span<const std::string> args) {
            if (const Ref<Debugger> debugger = self.Lock())
            {
                (debugger.Get()->*run)(args);
            }
        };
    };
    parser()->RegisterCommand(
        {.name = "set", .executeArgs = withArgs(&Debugger::OnSet), .tips = std::string(k_SetTips)});
    parser()->RegisterCommand(
        {.name = "setv", .executeArgs = withArgs(&Debugger::OnSetValue), .tips = std::string(k_SetValueTips)});
    parser()->RegisterCommand(
        {.name = "invoke", .executeArgs = withArgs(&Debugger::OnInvoke), .tips = std::string(k_InvokeTips)});
    parser()->RegisterCommand({.name = "top",
                               .executeArgs =
                                   [self](ReflectDebuggerCommand&, std::span<const std::string>) {
                                       if (const Ref<Debugger> debugger = self.Lock())
                                       {
                                           debugger->OnTop();
                                       }
                                   },
                               .tips = std::string(k_TopTips)});
    parser()->RegisterCommand(
        {.name = "help", .executeArgs = [self](ReflectDebuggerCommand&, std::span<const std::string>) {
             if (const Ref<Debugger> debugger = self.Lock())
             {
                 debugger->OnHelp();
             }
         }});
}

void Debugger::Parse(std::string_view command)
{
    Log(command);
    try
    {
        const Ref<ReflectDebuggerParser> held = parser();
        held->Parse(command);
    }
    catch (const std::exception& error)
    {
        Log(ErrorText(error));
    }
}

std::string Debugger::HelpOf(std::string_view commandName) const
{
    const ReflectDebuggerCommand* command =
        m_ReflectDebuggerParser ? m_ReflectDebuggerParser->command().Find(commandName) : nullptr;
    return command != nullptr ? command->tips : std::string();
}

void Debugger::OnSet(std::span<const std::string> args)
{
    switch (args.size())
    {
    case 1:
        if (const Ref<ReflectTreeObject> newest = context()->Top())
        {
            context()->SetVariable(args[0], newest);
        }
        return;
    case 2:
        if (const Ref<ReflectTreeObject> node = GetVariable(args[1]))
        {
            context()->SetVariable(args[0], node);
        }
        return;
    case 3:
        if (const Ref<ReflectTreeObject> node = FindInstanceOf(args[1], args[2]))
        {
            node->Refresh(*context(), std::nullopt);
            context()->SetVariable(args[0], node);
        }
        else
        {
            Log(Format("unable to find {0}.{1}", args[1], args[2]));
        }
        return;
    default:
        Log("wrong command" + HelpOf("set"));
    }
}

void Debugger::OnSetValue(std::span<const std::string> args)
{
    const Ref<ReflectTreeObject> node = args.size() >= 2 ? GetVariable(args[0]) : nullptr;
    if (!node)
    {
        Log("wrong command" + HelpOf("setv"));
        return;
    }
    node->SetValue(args[1]);
}

void Debugger::OnInvoke(std::span<const std::string> args)
{
    const Ref<ReflectTreeObject> node = GetVariable(args[0]);
    if (!node)
    {
        return;
    }
    if (args.size() < 2)
    {
        throw ArgumentError("invoke needs the name of a method");
    }
    if (args.size() == 2)
    {
        node->Invoke(*this, args[1]);
        return;
    }
    std::string joined;
    for (std::size_t index = 2; index < args.size(); ++index)
    {
        joined += args[index];
        joined += ' ';
    }
    SplitStingCommand(Trim(joined), m_InvokeArgs);
    const std::vector<std::string> invokeArgs = m_InvokeArgs;
    node->Invoke(*this, args[1], invokeArgs);
}

void Debugger::OnTop()
{
    if (const Ref<ReflectTreeObject> newest = context()->Top())
    {
        Log(*newest);
    }
}

void Debugger::OnHelp()
{
    const std::vector<ReflectDebuggerCommand> commands = parser()->command().Values();
    for (const ReflectDebuggerCommand& command : commands)
    {
        if (command.tips.empty())
        {
            continue;
        }
        Log("----------------------");
        Log("命令 : " + command.name);
        Log(command.tips);
    }
}

Ref<ReflectTreeObject> Debugger::GetVariable(std::string_view commandName)
{
    ReflectDebuggerContext& ctx = *context();
    const std::size_t bracket = commandName.find('[');
    const std::size_t dot = commandName.find('.');
    Ref<ReflectTreeObject> found;
    if ((bracket != std::string_view::npos && bracket > 0) || (dot != std::string_view::npos && dot > 0))
    {
        const std::vector<std::string> pieces = Split(commandName, '.');
        const std::string& first = pieces.front();
        std::optional<std::string> indexKey;
        std::string variableName = first;
        // A first piece without "[" is the variable's name whole, such as 'v' of 'v.l[5]'.
        const std::size_t open = first.find('[');
        if (open != std::string::npos && open > 0)
        {
            variableName = first.substr(0, open);
            const std::size_t close = first.find(']', open + 1);
            indexKey = close == std::string::npos ? std::string() : first.substr(open + 1, close - open - 1);
        }
        Ref<ReflectTreeObject> variable;
        if (ctx.GetVariable(variableName, variable) && variable)
        {
            found = variable->FindMember(pieces, 1, ctx, indexKey);
        }
    }
    else if (Ref<ReflectTreeObject> variable; ctx.GetVariable(commandName, variable) && variable)
    {
        variable->Refresh(ctx, std::nullopt);
        found = variable;
    }
    if (!found)
    {
        Log(Format("unable to find {0}", commandName));
    }
    return found;
}

Ref<ReflectTreeObject> Debugger::FindInstanceOf(std::string_view typeName, std::string_view instanceName)
{
    ReflectionTypeCache* typeCache = ReflectionUtility::GetTypeCacheWithinAssembly(typeName);
    if (typeCache == nullptr)
    {
        throw FileNotFoundError(Format("Type Not Found {0}", typeName));
    }
    const Ref<ReflectTreeObject> root = ReflectTreeObject::Create(this, *typeCache, std::string(typeName));
    return root->GetMember(instanceName, *context());
}

Ref<ReflectTreeObject> Debugger::Set(std::string_view typeName, std::string_view command, const std::string& varname)
{
    ReflectDebuggerContext& ctx = *context();
    const std::vector<std::string> pieces = Split(command, '.');
    const Ref<ReflectTreeObject> first = FindInstanceOf(typeName, pieces.front());
    if (!first)
    {
        throw KeyError("<MISSING> : " + pieces.front() + "\n");
    }
    Ref<ReflectTreeObject> current = first;
    for (std::size_t index = 1; index < pieces.size(); ++index)
    {
        const Ref<ReflectTreeObject> next = current->GetMember(pieces[index], ctx);
        if (!next)
        {
            current->Refresh(ctx, std::nullopt);
            throw KeyError("<MISSING> : " + pieces[index] + "\n" + PrintString(*first, ReflectObjectPrintOption{}));
        }
        current = next;
    }
    current->Refresh(ctx, std::nullopt);
    ctx.SetVariable(varname, current);
    return current;
}

Ref<ReflectTreeObject> Debugger::Get(std::string_view varname) const
{
    Ref<ReflectTreeObject> node;
    if (m_Context)
    {
        m_Context->GetVariable(varname, node);
    }
    return node;
}

void Debugger::SetVariable(const std::string& name, std::string varName, const Value& target)
{
    context()->SetVariable(name, std::move(varName), target);
}

void Debugger::Print(std::string_view typeName, std::string_view command, const ReflectObjectPrintOption& option)
{
    const Ref<ReflectTreeObject> node = Set(typeName, command, "$1");
    std::string& sb = s_StringBuilder();
    sb.clear();
    sb += "$1>\n";
    Log(PrintString(*node, sb, option));
}

void Debugger::Print(const ReflectObjectPrintOption& option)
{
    Print("$1", option);
}

void Debugger::Print(std::string_view varname, const ReflectObjectPrintOption& option)
{
    Ref<ReflectTreeObject> node;
    if (!context()->GetVariable(varname, node) || !node)
    {
        Log("<undefined>");
        return;
    }
    node->Refresh(*context(), std::nullopt);
    std::string& sb = s_StringBuilder();
    sb.clear();
    sb += varname;
    sb += ">\n";
    Log(PrintString(*node, sb, option));
}

std::string Debugger::PrintString(const ReflectTreeObject& childInstance, std::string& stringBuilder,
                                  const ReflectObjectPrintOption& option)
{
    childInstance.ToStringBuilder("", stringBuilder, childInstance.contianerType, option, 1, 0);
    return stringBuilder;
}

std::string Debugger::PrintString(const ReflectTreeObject& childInstance, const ReflectObjectPrintOption& option)
{
    std::string& sb = s_StringBuilder();
    sb.clear();
    return PrintString(childInstance, sb, option);
}

void Debugger::Log(const ReflectTreeObject& childInstance)
{
    Log(PrintString(childInstance, context()->printOption));
}

void Debugger::Log(std::string_view msg)
{
    if (echoAction)
    {
        echoAction(msg);
    }
}

void Debugger::SetReturnValue(const Value& retObject)
{
    if (!retObject.hasValue())
    {
        Log("\treturn <null>");
        return;
    }
    const Ref<ReflectTreeObject> node = ReflectTreeObject::CreateTemp(retObject, "RET_VAL");
    node->Refresh(*context(), std::nullopt);
    const std::string printed = PrintString(*node, defaultOption);
    context()->Push(node);
    Log(printed);
}

void Debugger::Top()
{
    if (const Ref<ReflectTreeObject> newest = context()->Top())
    {
        Log(*newest);
        return;
    }
    Log("<EMPTY>");
}

void Debugger::SplitStingCommand(std::string_view inputCommand, std::vector<std::string>& resultArgs)
{
    resultArgs.clear();
    int squareDepth = 0;
    int braceDepth = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index < inputCommand.size(); ++index)
    {
        switch (inputCommand[index])
        {
        case '[':
            ++squareDepth;
            break;
        case ']':
            --squareDepth;
            break;
        case '{':
            ++braceDepth;
            break;
        case '}':
            --braceDepth;
            break;
        case ',':
            if (squareDepth == 0 && braceDepth == 0)
            {
                resultArgs.emplace_back(inputCommand.substr(start, index - start));
                start = index + 1;
                squareDepth = 0;
                braceDepth = 0;
            }
            break;
        default:
            break;
        }
    }
    if (start < inputCommand.size())
    {
        resultArgs.emplace_back(inputCommand.substr(start));
    }
}

} // namespace Palomir
