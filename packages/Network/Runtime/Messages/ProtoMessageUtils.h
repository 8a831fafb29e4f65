#pragma once

#include "Base/Json/Json.h"

#include <string>

namespace Palomir
{

/// Shows the game's network messages to people.
class ProtoMessageUtils
{
public:
    /// The described fields of a message, which is a record or a `Ref`, as indented JSON.
    template <class Message>
    static std::string ToJson(const Message& message)
    {
        return Json::Write(message, {.indented = true});
    }
};

} // namespace Palomir
