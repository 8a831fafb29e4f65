/*
 * Declares the abstract data of a tab, with an extension for image names; implementers supply the
 * storage. Inheritance is virtual, so a class that reaches PmrTabUIData by several such paths
 * still has one copy of it.
 */
#pragma once

#include "Base/Objects/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

/// The game code's data of one dynamic tab.
class PmrTabUIData : public virtual Object
{
public:
    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual std::string name() const = 0;
    virtual void setName(std::string value) = 0;
    virtual std::string nameNormal() const = 0;
    virtual void setNameNormal(std::string value) = 0;
    virtual std::string redPointKey() const = 0;
    virtual void setRedPointKey(std::string value) = 0;
    // The list comes back by value: changing it affects the tab data only after it is handed to
    // setRedPoints.
    virtual std::vector<std::int32_t> redPoints() const = 0;
    virtual void setRedPoints(std::vector<std::int32_t> value) = 0;
    virtual std::vector<std::int32_t> systemRedPoints() const = 0;
    virtual void setSystemRedPoints(std::vector<std::int32_t> value) = 0;
};

/// Tab data that also names the images of the two looks.
class IPmrImageTabData : public virtual PmrTabUIData
{
public:
    virtual std::string selectImageName() const = 0;
    virtual void setSelectImageName(std::string value) = 0;
    virtual std::string unselectImageName() const = 0;
    virtual void setUnselectImageName(std::string value) = 0;
};

} // namespace Palomir
