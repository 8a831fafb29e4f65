/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction. Writing and reading go through paths joined to that folder, in binary mode, so
 * bytes come back unchanged.
 */
#include "TestSupport/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace TestSupport
{

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "palomir-XXXXXX")
{
    // mkdtemp replaces the six X's in place, so afterwards m_Path holds the real name.
    if (mkdtemp(m_Path.data()) == nullptr)
    {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + m_Path);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::PathOf(std::string_view relativePath) const
{
    return m_Path + '/' + std::string(relativePath);
}

std::string TemporaryFolder::Write(std::string_view relativePath, std::string_view content) const
{
    const std::filesystem::path path = PathOf(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light, which the stream's destructor would
    // swallow. A failed open is caught as well.
    if (!(file << content << std::flush))
    {
        throw std::runtime_error("Cannot write " + path.string());
    }
    return path;
}

std::string TemporaryFolder::Read(std::string_view relativePath) const
{
    return ReadFile(PathOf(relativePath));
}

bool TemporaryFolder::Contains(std::string_view relativePath) const
{
    return std::filesystem::exists(PathOf(relativePath));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace TestSupport
