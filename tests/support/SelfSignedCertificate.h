/*
 * The constructor generates a P-256 key and builds a certificate around it; both are freed with
 * the object. The getters lend raw pointers, so a user that outlives the object needs its own
 * references.
 */
#pragma once
// A throw-away certificate for 127.0.0.1 signed by itself, made in memory for each run.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace nettest {

class SelfSignedCertificate {
 public:
  SelfSignedCertificate() : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    X509* c = _certificate.get();
    // The version field counts from zero: 2 means X.509 v3.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    X509_gmtime_adj(X509_getm_notBefore(c), -60);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_set_pubkey(c, _key.get());
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject is what marks the certificate as self-issued.
    X509_set_issuer_name(c, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(c, _key.get(), EVP_sha256());
  }

  X509* Certificate() const { return _certificate.get(); }
  EVP_PKEY* Key() const { return _key.get(); }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
  std::unique_ptr<X509, decltype(&X509_free)> _certificate;
};

}  // namespace nettest
