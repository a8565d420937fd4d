/*
 * Provides the test settings and sample answers for the address-check library. The constructor
 * writes an ini file into a temporary directory and publishes its path through ADRILO_CONFIG, so
 * the object must exist before the library reads that variable and stay alive while it is used.
 * The free functions convert text to and from code page 949 and build service answers whose
 * namespaces match those in the file.
 */
#include "adrilotestconfig.h"

#include "tests/support/demoservices.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

// These constants are initialized at run time, so a settings object must not be created as a
// static in another source file, where they could still be empty.
const QByteArray AdriloTestConfig::postalPath = "/KpostPortal/openapi";
const QByteArray AdriloTestConfig::ediPath = "/KGLS.EDI.WebService/W_PHPServer.asmx";
const QByteArray AdriloTestConfig::courierPath = "/address/address_webservice.korex";
const QByteArray AdriloTestConfig::gatewayPath = "/api/address/newprint-list";
const QByteArray AdriloTestConfig::relayListPath = "/LotteAPI/newprint-list.jsp";
const QByteArray AdriloTestConfig::waybillPath = "/HanjinAPI/respWBLNO.jsp";
const QByteArray AdriloTestConfig::waybillBatchPath = "/HanjinAPI/PrintWBLs.jsp";
const QByteArray AdriloTestConfig::waybillTestPath = "/LotteAPI/PrintWBLs_TEST.jsp";
const QByteArray AdriloTestConfig::gtxPath = "/gtxlogis/apis/gtx_zudor_utf8.jsp";
const QByteArray AdriloTestConfig::gtxHanjinPath = "/gtxlogis/apis/gtx_zudor_hanjinpost_utf8.jsp";
const QByteArray AdriloTestConfig::gatewayScheme = "Testk";
// 208 characters, like the gateway's signed token.
const QByteArray AdriloTestConfig::gatewayToken =
    QByteArray("eyJhbGciOiJIUzI1NiJ9.") + QByteArray(150, 'a') + "." + QByteArray(36, 'b');

AdriloTestConfig::AdriloTestConfig(const FakeHttpService &fake, int timeoutMs)
{
    m_file = m_dir.filePath(u"adrilo.ini"_s);
    // Joins a path to the fake service's address, so that requests made with these settings reach
    // the fake.
    const auto url = [&](const QByteArray &path) {
        return fake.url(QString::fromLatin1(path)).toString().toUtf8();
    };
    QByteArray ini;
    ini += "[Network]\nTimeoutMs=" + QByteArray::number(timeoutMs) + "\n";
    ini += "[Postal]\nUrl=" + url(postalPath) + "\n";
    // The namespace must be the same text that ediAnswer passes on; the one in the next section
    // has to match courierAnswer in the same way.
    ini += "[Edi]\nUrl=" + url(ediPath) +
           "\nNamespace=http://edi.test/KGLS.EDI.WebService/\nFixCustCd=21465420\n";
    ini += "[CourierAddress]\nUrl=" + url(courierPath) + "\nNamespace=http://address.test/\n";
    ini += "[Gateway]\nUrl=" + url(gatewayPath) + "\nAuthScheme=" + gatewayScheme +
           "\nToken=" + gatewayToken + "\nUser=norlikware\nPassword=plomerast_7093\n";
    ini += "[Relay]\nAddressListUrl=" + url(relayListPath) + "\nWaybillUrl=" + url(waybillPath) +
           "\nWaybillBatchUrl=" + url(waybillBatchPath) + "\nWaybillTestUrl=" + url(waybillTestPath) +
           "\nClientId=NORLIKA\n";
    ini += "[Gtx]\nUrl=" + url(gtxPath) + "\nHanjinPostUrl=" + url(gtxHanjinPath) + "\n";
    QFile f(m_file);
    if (f.open(QIODevice::WriteOnly))
        f.write(ini);
    // Closing writes out the buffered data before the path is published in the next step.
    f.close();
    qputenv("ADRILO_CONFIG", m_file.toLocal8Bit());
}

// The variable is removed before the members are destroyed, so it never names a directory that
// QTemporaryDir has already deleted. A value set earlier is not restored, which allows only one
// such object at a time.
AdriloTestConfig::~AdriloTestConfig()
{
    qunsetenv("ADRILO_CONFIG");
}

QByteArray cp949(const QString &text)
{
    QStringEncoder encoder("windows-949");
    // encode() returns a lazy object that refers to the encoder. The QByteArray return type forces
    // the conversion while the local encoder still exists.
    return encoder.encode(text);
}

QString fromCp949(const char *text)
{
    // A null pointer gives a null string; other text is read up to its terminating zero.
    if (!text)
        return {};
    QStringDecoder decoder("windows-949");
    return decoder.decode(QByteArrayView(text));
}

const QStringList &courierRecordFields()
{
    static const QStringList fields{u"rcvrZipnum"_s,
                                    u"rcvrOldAddr"_s,
                                    u"rcvrOldAddrDtl"_s,
                                    u"rcvrNewAddr"_s,
                                    u"rcvrNewAddrDtl"_s,
                                    u"rcvrShortAddr"_s,
                                    u"rcvrEtcAddr"_s,
                                    u"rcvrNewAddrYn"_s,
                                    u"dlvPreArrBranCd"_s,
                                    u"dlvPreArrBranNm"_s,
                                    u"dlvPreArrBranShortNm"_s,
                                    u"dlvPreArrEmpNum"_s,
                                    u"dlvPreArrEmpNm"_s,
                                    u"dlvPreArrEmpNickNm"_s,
                                    u"dlvClsfCd"_s,
                                    u"dlvSubClsfCd"_s,
                                    u"dlvClsfNm"_s,
                                    u"bscFare"_s,
                                    u"jejuFare"_s,
                                    u"dealFare"_s,
                                    u"ferryFare"_s,
                                    u"errorCd"_s,
                                    u"errorMsg"_s,
                                    u"rcvrClsfAddr"_s,
                                    u"p2pcd"_s};
    return fields;
}

QByteArray courierAnswer(const QHash<QString, QString> &overrides)
{
    QList<std::pair<QString, QString>> elements{{u"boxTyp"_s, u"1"_s}};
    for (const QString &name : courierRecordFields()) {
        // contains() separates a null override from a missing one, since value() returns a null
        // string for both. For errorCd, no entry gives "errorCd-값", an empty string gives an empty
        // element and a null string gives no element.
        const QString value = overrides.contains(name) ? overrides.value(name) : name + u"-값"_s;
        if (!value.isNull())
            elements.append({name, value});
    }
    elements.append({u"sndprZipnum"_s, u"12345"_s});
    return demoservices::courierAnswer(elements, u"http://address.test/"_s);
}

QByteArray ediAnswer(const QString &result)
{
    return demoservices::ediAnswer(result, u"http://edi.test/KGLS.EDI.WebService/"_s);
}
