/*
 * Runs a TLS server on the loopback address with a certificate made on the spot, and checks that a
 * request to it ends as a connection error whose text mentions the certificate.
 */
#include "Base/Text/Format.h"
#include "Engine/Web/WebRequest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

using namespace Engine;

namespace
{

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Right in every way, but that nobody vouches for it.
Certificate MakeSelfSigned(EVP_PKEY* key)
{
    constexpr long k_Hour = 3600;
    Certificate certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, which
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so that neither date can cause the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -k_Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), k_Hour);
    X509_set_pubkey(certificate.get(), key);
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(WebCertificates, AnUntrustedServerIsRefused)
{
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    httplib::SSLServer server(MakeSelfSigned(key.get()).get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running())
    {
        std::this_thread::yield();
    }

    const auto request = WebRequest::Get(Format("https://127.0.0.1:{0}/", port))->Send();
    request->WaitForCompletion();
    // Ends `listen_after_bind`; otherwise the destructor of `listener` would wait for it forever.
    server.stop();

    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_THAT(request->error(), testing::HasSubstr("certificate"));
}

} // namespace
