/*
 * Carries one report from loading to clean-up. start() prints it at once or opens the preview, and
 * finish() closes the document, deletes a temporary file and emits finished(). Failure, printing,
 * the preview's closed() and the destructor all lead to finish(), and m_finished lets only the
 * first call act.
 */
#include "printdesk.h"

#include "framework/libmessage.h"
#include "logging.h"
#include "previewwindow.h"
#include "reportprinting.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>

using namespace Qt::StringLiterals;

namespace printdesk {

bool removeTemporaryReport(const QString &file)
{
    // "a.tmp.pdf" qualifies, but "a.pdf" in a folder named "x.tmp" does not; the test is
    // case-sensitive.
    if (file.isEmpty() || !QFileInfo(file).fileName().contains(u".tmp"_s))
        return false;
    if (!QFile::exists(file))
        return false;
    if (!QFile::remove(file)) {
        qCWarning(lcPrintdesk).noquote() << "report file not deleted:" << file;
        return false;
    }
    return true;
}

Printdesk::Printdesk(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_document(new QPdfDocument(this))
{
}

Printdesk::~Printdesk()
{
    // The preview has no parent and borrows m_document, so it goes before the document is closed.
    // If it already deleted itself, the QPointer is null and this does nothing.
    delete m_preview;
    finish();
}

bool Printdesk::start()
{
    if (m_options.file.isEmpty() || m_document->load(m_options.file) != QPdfDocument::Error::None ||
        m_document->pageCount() <= 0) {
        qCWarning(lcPrintdesk).noquote() << "report file not read:" << m_options.file;
        ShowPlainMessage(u"형식에 맞지않는 파일입니다. "_s);
        // A temporary file is deleted even when it could not be read.
        finish();
        return false;
    }

    if (m_options.mode == Mode::Print) {
        QString error;
        if (printReport(*m_document, m_options.printer, nullptr, &error) == PrintResult::Failed)
            ShowPlainMessage(error);
        finish();
        return false;
    }

    QString title = m_document->metaData(QPdfDocument::MetaDataField::Title).toString();
    if (title.isEmpty())
        title = QFileInfo(m_options.file).fileName();
    m_preview = new PreviewWindow(m_document, title + u" - 미리보기"_s, m_options.printer);
    // The window frees itself on closing, which resets m_preview, so preview() returns null from
    // then on.
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_preview, &PreviewWindow::closed, this, &Printdesk::finish);
    m_preview->showMaximized();
    return true;
}

PreviewWindow *Printdesk::preview() const
{
    return m_preview;
}

void Printdesk::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Let go of the file before deleting it (a loaded file stays open on Windows).
    m_document->close();
    removeTemporaryReport(m_options.file);
    emit finished();
}

} // namespace printdesk
