#pragma once

#include <QString>

// A certificate authority of the test's own and server certificates from it,
// made with the openssl command in a folder of the test.
struct TestCertificates
{
    QString caFile;     // the test CA (PEM)
    QString serverCert; // for 127.0.0.1 and localhost, from the test CA
    QString serverKey;
    QString wrongHostCert; // from the test CA, for another host only
    QString wrongHostKey;
    QString otherCaCert; // for 127.0.0.1 and localhost, from a CA no one trusts
    QString otherCaKey;
    QString rsaServerCert; // as serverCert, with an RSA key
    QString rsaServerKey;

    // False with error when openssl is missing or fails.
    bool make(const QString &folder, QString &error);
};
