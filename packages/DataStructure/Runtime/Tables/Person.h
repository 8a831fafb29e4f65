#pragma once

#include <string>

namespace Palomir
{

/// A sample record, for trying out tables and queries.
struct Person
{
    int guid = 0;
    int type = 0;
    std::string name;
    int level = 0;
    int job = 0;
    int serverID = 0;

    bool operator==(const Person&) const = default;
};

} // namespace Palomir
