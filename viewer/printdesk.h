#pragma once

// One run of the viewer: loads the report file of the command line, prints it
// or shows its preview, and deletes it at the end when it is a temporary
// report file.

#include "printdeskoptions.h"

#include <QObject>
#include <QPointer>

class QPdfDocument;

namespace printdesk {

class PreviewWindow;

// Deletes file when its name (not its folder) contains ".tmp"; true when a
// file was deleted.
bool removeTemporaryReport(const QString &file);

class Printdesk : public QObject
{
    Q_OBJECT
public:
    explicit Printdesk(Options options, QObject *parent = nullptr);
    ~Printdesk() override;

    // Prints or opens the preview. True while the preview is open: the run
    // then ends with finished() when the window closes. False when the run is
    // over already (printed, cancelled, or a file it cannot read).
    bool start();

    PreviewWindow *preview() const;

signals:
    void finished();

private:
    void finish();

    Options m_options;
    QPdfDocument *m_document;
    QPointer<PreviewWindow> m_preview;
    bool m_finished = false;
};

} // namespace printdesk
