#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine
{

/// The root of every error that the engine and the framework raise. `what()` is the message.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    /// The short name of the error's class, for logs.
    virtual std::string_view kind() const noexcept;
};

/// An argument that the operation cannot accept.
class ArgumentError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// An index or a value outside its range.
class RangeError : public ArgumentError
{
public:
    using ArgumentError::ArgumentError;
    std::string_view kind() const noexcept override;
};

/// A key that the map does not hold.
class KeyError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A key that the map holds already.
class DuplicateKeyError : public ArgumentError
{
public:
    using ArgumentError::ArgumentError;
    std::string_view kind() const noexcept override;
};

/// The use of an empty reference, or of one whose object was destroyed.
class NullReferenceError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// An object or a value that is not of the type asked for.
class CastError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// Text or bytes that do not follow their format.
class FormatError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A number that does not fit its type.
class OverflowError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A division by zero in a type that has no infinity.
class DivideByZeroError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A call that the object's present state does not allow.
class InvalidOperationError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// An operation that this kind of object never offers.
class NotSupportedError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// An operation that a subclass was meant to provide.
class NotImplementedError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A read or a write that failed.
class IOError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

/// A file or a directory that does not exist.
class FileNotFoundError : public IOError
{
public:
    using IOError::IOError;
    std::string_view kind() const noexcept override;
};

/// A write that failed for lack of space: the disk, the user's quota or the largest file allowed is full.
class DiskFullError : public IOError
{
public:
    using IOError::IOError;
    std::string_view kind() const noexcept override;
};

} // namespace Engine
