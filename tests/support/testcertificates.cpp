/*
 * Makes two certificate authorities and four server certificates by running the openssl command
 * line tool, and keeps the paths of the resulting files. make() creates both authorities first,
 * because each server certificate is signed with the key file of one of them. The helpers find
 * each other's output by name alone: "ca" stands for ca.pem and ca.key in the same folder. The
 * first failing step ends the run, and what openssl printed comes back in error.
 */
#include "testcertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

bool openssl(const QStringList &args, QString &error)
{
    QProcess p;
    p.start(u"openssl"_s, args);
    // waitForFinished() is also false when the program could not be started, so a missing openssl
    // ends here too, as does a run of more than 30 seconds.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error =
            u"openssl %1 failed: %2"_s.arg(args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool makeCa(const QDir &dir, const QString &name, QString &error)
{
    // -nodes leaves the key unencrypted, so no passphrase prompt can stall an unattended run.
    return openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:P-256"_s,
                    u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Parvex test CA "_s + name,
                    u"-addext"_s, u"basicConstraints=critical,CA:TRUE"_s, u"-addext"_s,
                    u"keyUsage=critical,keyCertSign"_s, u"-keyout"_s, dir.filePath(name + u".key"_s),
                    u"-out"_s, dir.filePath(name + u".pem"_s)},
                   error);
}

bool makeServer(const QDir &dir, const QString &ca, const QString &name, const QString &altNames,
                QString &error, bool rsa = false)
{
    const QString ext = dir.filePath(name + u".ext"_s);
    QFile f(ext);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altNames.toUtf8() +
            "\n");
    // Closing flushes the text to the file before openssl reads it through -extfile.
    f.close();
    const QString csr = dir.filePath(name + u".csr"_s);
    const QStringList key =
        rsa ? QStringList{u"-newkey"_s, u"rsa:2048"_s}
            : QStringList{u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:P-256"_s};
    // The first command writes the key and a signing request, the second signs that request with
    // the CA's key; && skips the signing when there is no request.
    return openssl(QStringList{u"req"_s} + key +
                       QStringList{u"-nodes"_s, u"-subj"_s, u"/CN="_s + name, u"-keyout"_s,
                                   dir.filePath(name + u".key"_s), u"-out"_s, csr},
                   error) &&
           openssl({u"x509"_s, u"-req"_s, u"-in"_s, csr, u"-CA"_s, dir.filePath(ca + u".pem"_s), u"-CAkey"_s,
                    dir.filePath(ca + u".key"_s), u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s,
                    ext, u"-out"_s, dir.filePath(name + u".pem"_s)},
                   error);
}

} // namespace

bool TestCertificates::make(const QString &folder, QString &error)
{
    QDir dir(folder);
    if (!dir.mkpath(u"."_s)) {
        error = u"cannot create "_s + folder;
        return false;
    }
    if (!makeCa(dir, u"ca"_s, error) || !makeCa(dir, u"otherca"_s, error) ||
        !makeServer(dir, u"ca"_s, u"server"_s, u"IP:127.0.0.1,DNS:localhost"_s, error) ||
        !makeServer(dir, u"ca"_s, u"wronghost"_s, u"DNS:db.elsewhere.example"_s, error) ||
        !makeServer(dir, u"otherca"_s, u"othercaserver"_s, u"IP:127.0.0.1,DNS:localhost"_s, error) ||
        !makeServer(dir, u"ca"_s, u"rsaserver"_s, u"IP:127.0.0.1,DNS:localhost"_s, error, true))
        return false;
    // Reached only when every step succeeded, so a failed call leaves the fields as they were.
    caFile = dir.filePath(u"ca.pem"_s);
    serverCert = dir.filePath(u"server.pem"_s);
    serverKey = dir.filePath(u"server.key"_s);
    wrongHostCert = dir.filePath(u"wronghost.pem"_s);
    wrongHostKey = dir.filePath(u"wronghost.key"_s);
    otherCaCert = dir.filePath(u"othercaserver.pem"_s);
    otherCaKey = dir.filePath(u"othercaserver.key"_s);
    rsaServerCert = dir.filePath(u"rsaserver.pem"_s);
    rsaServerKey = dir.filePath(u"rsaserver.key"_s);
    return true;
}
