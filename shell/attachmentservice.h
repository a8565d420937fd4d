#pragma once

#include <QString>
#include <QUrl>

namespace shell {

// The attachment file service of the server host, which keeps the notice
// board's attached files in one folder per month (YYYYMM) under the names
// the files had when they were uploaded:
//   upload:   POST <base>/Parvex/Upload, multipart form data with "UploadDate"
//             (the month) and the file part "UploadFile";
//   download: GET <base>/Parvex/FileUpload/<month>/<file name>.
// <base> is the installation's Attachments/ServiceUrl, else "http://" + the
// server host + ":2001". Calls wait for their answer (up to
// Attachments/TimeoutSec, 60 s) without taking user input meanwhile.
class AttachmentService
{
public:
    explicit AttachmentService(const QString &host);

    QUrl uploadUrl() const;
    // The month and the name go in as path segments, percent-encoded.
    QUrl downloadUrl(const QString &month, const QString &fileName) const;

    // Uploads a local file under its own name. False with errorText() when the
    // file cannot be read, the request fails or the service refuses it.
    bool upload(const QString &filePath, const QString &month);
    // Saves the attachment into targetPath, replacing it only when the whole
    // file came; a failed download leaves no file behind.
    bool download(const QString &month, const QString &fileName, const QString &targetPath);
    QString errorText() const { return m_error; }

    // A stored attachment name as a plain file name of one folder: no folders
    // (of either slash), no characters a file name cannot hold, never "." or
    // "..". Saving under it cannot write outside the chosen folder.
    static QString safeFileName(const QString &name);
    // The name an uploaded file is kept under: the local file's own name.
    static QString uploadName(const QString &filePath);

private:
    QString m_base;
    int m_timeoutMs = 60000;
    QString m_error;
};

} // namespace shell
