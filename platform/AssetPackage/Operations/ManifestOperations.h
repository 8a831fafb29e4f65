#pragma once

#include "AssetPackage/Operations/PackageOperation.h"

#include <memory>

namespace Engine
{

class PackageStore;
class RemoteFetch;

/// The base of the operations that may have to fetch one small file of their package.
class FetchOperation : public PackageOperation
{
public:
    ~FetchOperation() override;

protected:
    FetchOperation(Ref<PackageStore> store, int timeoutSeconds);

    /// Finishes the operation with what is on the device, or calls `Fetch`.
    virtual void Begin() = 0;
    /// Takes the fetched file, or refuses it by raising.
    virtual void Accept(const std::vector<std::uint8_t>& file) = 0;
    /// Called in every step once the file has been accepted.
    virtual void AfterFetch() { Succeed(); }

    void Fetch(const std::string& fileName, std::string_view query = {});
    const Ref<PackageStore>& store() const { return m_Store; }

    StepResult Step() final;
    void OnFinished() final;

private:
    Ref<PackageStore> m_Store;
    int m_TimeoutSeconds;
    std::unique_ptr<RemoteFetch> m_Fetch;
};

/// Finds the newest version: the built-in one in offline mode, otherwise the one that the server names.
class RequestPackageVersionOperation final : public FetchOperation
{
public:
    RequestPackageVersionOperation(Ref<PackageStore> store, bool appendTimeTicks, int timeoutSeconds);

    /// Empty unless it succeeded.
    const std::string& packageVersion() const { return m_PackageVersion; }

protected:
    void Begin() override;
    void Accept(const std::vector<std::uint8_t>& file) override;

private:
    bool m_AppendTimeTicks;
    std::string m_PackageVersion;
};

/// Makes a version's manifest the current one. When it fails, the current one stays.
class UpdatePackageManifestOperation final : public FetchOperation
{
public:
    UpdatePackageManifestOperation(Ref<PackageStore> store, std::string version, int timeoutSeconds);

protected:
    void Begin() override;
    void Accept(const std::vector<std::uint8_t>& file) override;

private:
    std::string m_Version;
};

/// Reads the public key and the starting manifest; in web mode it has to fetch them.
class InitializationOperation final : public FetchOperation
{
public:
    explicit InitializationOperation(Ref<PackageStore> store);

protected:
    void Begin() override;
    void Accept(const std::vector<std::uint8_t>& file) override;
    void AfterFetch() override;

private:
    Ref<RequestPackageVersionOperation> m_VersionRequest;
    Ref<UpdatePackageManifestOperation> m_ManifestUpdate;
};

} // namespace Engine
