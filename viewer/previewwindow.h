#pragma once

// The preview of a report file: its pages one under the other, fitted to the
// window's width, with printing and zoom on a tool bar.

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QPdfDocument;
class QPdfView;

namespace printdesk {

class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    PreviewWindow(QPdfDocument *document, const QString &title, std::optional<int> printerNumber,
                  QWidget *parent = nullptr);

    QPdfView *view() const { return m_view; }
    QAction *printAction() const { return m_print; }

    // The print dialog for pages 1 to the page count, then the chosen pages.
    void printDocument();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void zoomBy(double factor);

    QPdfDocument *m_document;
    std::optional<int> m_printerNumber;
    QPdfView *m_view = nullptr;
    QAction *m_print = nullptr;
    QLabel *m_pages = nullptr;
};

} // namespace printdesk
