#pragma once

/// Lets the class's PMR_REFLECT block (see Reflect.h) reach its private members. Write `PMR_DESCRIBED;` in its body.
#define PMR_DESCRIBED \
    template <class>  \
    friend struct PmrDescription

namespace Engine::Detail
{

template <class... Bases>
struct BaseList
{
};

} // namespace Engine::Detail
