/*
 * Reads a file into memory, tells its format from the first bytes and hands it to the matching
 * importer. Workbook::open() checks the path and size, then readWorkbookBytes() chooses between a
 * zip package, a compound file, a web page and comma-separated text. The zip and compound branches
 * look inside the container once more before they pick an importer or an error. Failures come back
 * as a ReadResult without a workbook. The remaining methods are lookups on a workbook already
 * read.
 */
#include "workbook.h"

#include "platform/workbook/compoundfile.h"
#include "platform/workbook/logging.h"
#include "platform/workbook/orcusimport.h"
#include "platform/workbook/readbytes.h"
#include "platform/workbook/xlsimport.h"
#include "platform/workbook/zipdirectory.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

// Looks only at the first 4096 bytes: they must begin with a tag and name an html or table
// element, so XML of another kind does not match.
bool looksLikeWebPage(const QByteArray &data)
{
    QByteArray head = data.left(4096).trimmed().toLower();
    // A byte order mark is no white space, so trimming stops at it; what follows is trimmed again.
    if (head.startsWith("\xef\xbb\xbf"))
        head = head.mid(3).trimmed();
    return head.startsWith('<') && (head.contains("<html") || head.contains("<table"));
}

ReadResult readZip(const QByteArray &data, const ReadLimits &limits)
{
    ZipDirectory zip;
    switch (zip.read(data)) {
    case ZipDirectory::Status::Ok:
        break;
    case ZipDirectory::Status::NotZip:
        return {std::nullopt, ReadError::notWorkbook()};
    case ZipDirectory::Status::Damaged:
        return {std::nullopt, ReadError::damaged()};
    case ZipDirectory::Status::TooLarge:
        return {std::nullopt, ReadError::packageTooLarge(limits.maxPackageBytes)};
    case ZipDirectory::Status::Encrypted:
        return {std::nullopt, ReadError::encrypted()};
    }
    // The unpackers set aside each part's declared size: declared sizes are held to the limits first.
    if (zip.largestSize() > quint64(limits.maxPartBytes))
        return {std::nullopt, ReadError::packageTooLarge(limits.maxPartBytes)};
    // Many parts can each stay within the part limit and still add up to more: five parts of 60
    // MiB pass the test above but make 300 MiB, over the default 256 MiB.
    if (zip.totalSize() > quint64(limits.maxPackageBytes))
        return {std::nullopt, ReadError::packageTooLarge(limits.maxPackageBytes)};

    // This part marks an Office package, which also holds documents and presentations; a part name
    // ending in workbook.xml singles out the spreadsheet.
    if (zip.find("[Content_Types].xml")) {
        for (const ZipDirectory::Entry &e : zip.entries()) {
            if (e.name.endsWith("workbook.xml"))
                return importXlsx(zip, limits);
        }
        return {std::nullopt, ReadError::notWorkbook()}; // a document, a binary workbook, ...
    }
    if (const ZipDirectory::Entry *mime = zip.find("mimetype")) {
        // The type is a short text, so 256 bytes are enough to unpack; a part that cannot be
        // unpacked counts as an empty type and ends as notWorkbook. The prefix match also takes
        // spreadsheet templates.
        const QByteArray type = zip.unpack(*mime, 256).value_or(QByteArray()).trimmed();
        if (type.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return importOds(zip, limits);
    }
    return {std::nullopt, ReadError::notWorkbook()};
}

ReadResult readCompound(const QByteArray &data, const ReadLimits &limits)
{
    CompoundFile container;
    if (!container.read(data))
        return {std::nullopt, ReadError::damaged()};
    // A password-protected xlsx is a compound file holding the encrypted package.
    if (container.hasStream(u"EncryptedPackage"_s) || container.hasStream(u"EncryptionInfo"_s))
        return {std::nullopt, ReadError::encrypted()};
    if (container.hasStream(u"Workbook"_s) || container.hasStream(u"Book"_s))
        return importXls(container, limits);
    return {std::nullopt, ReadError::notWorkbook()};
}

} // namespace

// The order of the tests matters. Signatures come first, so a wrong file name does no harm, and
// the web page test precedes the CSV one, or an HTML table named .csv would be imported as lines
// of text.
ReadResult readWorkbookBytes(const QByteArray &data, bool csvName, const ReadLimits &limits)
{
    if (data.size() > limits.maxFileBytes)
        return {std::nullopt, ReadError::fileTooLarge(data.size(), limits.maxFileBytes)};
    if (data.startsWith("PK"))
        return readZip(data, limits);
    if (CompoundFile::hasSignature(data))
        return readCompound(data, limits);
    if (looksLikeWebPage(data))
        return {std::nullopt, ReadError::webPage()};
    // Plain text has no signature, so the name has to vouch for it; a zero byte shows binary
    // content in spite of the name.
    if (csvName && !data.contains('\0'))
        return importCsv(data, limits);
    return {std::nullopt, ReadError::notWorkbook()};
}

ReadResult Workbook::open(const QString &path, const ReadLimits &limits)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {std::nullopt, ReadError::unreadable(path)};
    if (info.size() > limits.maxFileBytes)
        return {std::nullopt, ReadError::fileTooLarge(info.size(), limits.maxFileBytes)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, ReadError::unreadable(path)};
    // The file can grow after its size was taken. Asking for one byte more than the limit shows
    // this without reading the rest.
    const QByteArray data = file.read(limits.maxFileBytes + 1);
    if (data.size() > limits.maxFileBytes)
        return {std::nullopt, ReadError::fileTooLarge(data.size(), limits.maxFileBytes)};
    // read() returns what it got even when it fails midway, so the error state tells a cut-off
    // read from a complete one.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, ReadError::unreadable(path)};

    const ReadResult result =
        readWorkbookBytes(data, info.suffix().compare(u"csv"_s, Qt::CaseInsensitive) == 0, limits);
    if (!result)
        qCInfo(lcWorkbook) << "workbook not read:" << info.fileName() << result.error.message;
    return result;
}

QString Workbook::formatName() const
{
    switch (m_format) {
    case Format::Xlsx:
        return u"XLSX"_s;
    case Format::Xls:
        return u"XLS"_s;
    case Format::Ods:
        return u"ODS"_s;
    case Format::Csv:
        return u"CSV"_s;
    }
    return {};
}

const Sheet &Workbook::sheet(int index) const
{
    // The result is a reference, so the fallback has to outlive the call.
    static const Sheet empty;
    return index >= 0 && index < m_sheets.size() ? m_sheets[index] : empty;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &s : m_sheets)
        names.append(s.name());
    return names;
}

// Names compare exactly, case included; among equal names the first sheet wins.
int Workbook::sheetIndex(const QString &name) const
{
    for (int i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets[i].name() == name)
            return i;
    }
    return -1;
}

} // namespace workbook
