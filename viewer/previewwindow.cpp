/*
 * Shows an already loaded PDF in a scrolling view and passes printing on to printReport(). The
 * window only borrows the document, which must stay alive as long as the window does. closed()
 * tells the owner that the window has really been closed.
 */
#include "previewwindow.h"

#include "framework/fonts.h"
#include "framework/libmessage.h"
#include "reportprinting.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printdesk {

namespace {

// Zooming out uses the reciprocal, so 1.25 followed by 0.8 returns to the same factor unless a
// limit cut in.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

} // namespace

PreviewWindow::PreviewWindow(QPdfDocument *document, const QString &title, std::optional<int> printerNumber,
                             QWidget *parent)
    : QMainWindow(parent), m_document(document), m_printerNumber(printerNumber)
{
    setObjectName(u"PreviewWindow"_s);
    setWindowTitle(title);
    setFont(framework::fonts::screen());

    m_view = new QPdfView(this);
    m_view->setObjectName(u"view"_s);
    m_view->setDocument(document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setPageSpacing(8);
    m_view->setDocumentMargins(QMargins(8, 8, 8, 8));
    m_view->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_view);

    QToolBar *bar = addToolBar(u"출력"_s);
    bar->setObjectName(u"bar"_s);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_print = bar->addAction(u"인쇄"_s, this, &PreviewWindow::printDocument);
    m_print->setShortcut(QKeySequence::Print);
    bar->addSeparator();
    bar->addAction(u"확대"_s, this, [this] { zoomBy(kZoomStep); })->setShortcut(QKeySequence::ZoomIn);
    bar->addAction(u"축소"_s, this, [this] { zoomBy(1 / kZoomStep); })->setShortcut(QKeySequence::ZoomOut);
    bar->addAction(u"폭 맞춤"_s, this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    bar->addAction(u"쪽 맞춤"_s, this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitInView); });
    bar->addSeparator();
    // The count is read once here, so the document has to be loaded before the window is built.
    m_pages = new QLabel(u"  전체 %1 페이지  "_s.arg(document->pageCount()), bar);
    m_pages->setObjectName(u"pages"_s);
    bar->addWidget(m_pages);
    bar->addSeparator();
    // Escape takes the same path as the title bar's button, through closeEvent().
    bar->addAction(u"닫기"_s, this, &QWidget::close)->setShortcut(Qt::Key_Escape);

    resize(900, 1000);
}

void PreviewWindow::printDocument()
{
    QString error;
    // A cancelled dialog is no failure and stays silent; error holds a text only for Failed.
    if (printReport(*m_document, m_printerNumber, this, &error) == PrintResult::Failed)
        ShowPlainMessage(error, this);
}

void PreviewWindow::zoomBy(double factor)
{
    // At 7.0 a step in would give 8.75 and is held at 8.0.
    const double zoom = std::clamp(m_view->zoomFactor() * factor, kMinZoom, kMaxZoom);
    // The view applies the factor only in Custom mode; in the fit modes it works out its own.
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(zoom);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // An ignored close leaves the window open, so nothing is reported. The signal comes before
    // WA_DeleteOnClose deletes the window, so receivers still find it intact.
    if (event->isAccepted())
        emit closed();
}

} // namespace printdesk
