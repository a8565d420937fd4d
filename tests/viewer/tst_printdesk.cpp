/*
 * Checks the report viewer from its command line to the end of its run. Most tests write a small
 * report into a temporary folder, turn arguments into options with parseArguments and hand these
 * to a Printdesk. Its start() returns false when the run is already over, after printing or a
 * failed read, and true while a preview window stays open. Message boxes and the print dialog are
 * answered by spies that must exist before start() is called. In each run a report whose file name
 * contains ".tmp" is gone once the viewer has finished.
 */
#include "framework/fonts.h"
#include "framework/report/bandpainter.h"
#include "framework/report/report.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/pdfpages.h"
#include "viewer/previewwindow.h"
#include "viewer/printdesk.h"
#include "viewer/reportprinting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printdesk;

namespace {

// The blank at the end belongs to the message, since the tests compare the whole text.
const QString kUnreadable = u"형식에 맞지않는 파일입니다. "_s;

// A report file of three pages, "쪽 1" to "쪽 3", as the main program writes it.
bool writeReport(const QString &path)
{
    // Three detail rows of height 200 give three pages, the number the print range and the preview
    // are checked against. Rows count from 0, hence the added 1 in the text.
    framework::report::Report r;
    r.setTitle(u"반품 입고 리스트"_s);
    r.setDetail(3, {.height = 200,
                    .paint = [](framework::report::BandPainter &p, const framework::report::BandContext &c) {
                        p.setFont(framework::fonts::report(20));
                        p.text({0, 0, p.width(), 20}, u"쪽 %1"_s.arg(c.row + 1));
                        p.box({0, 0, p.width(), p.height()});
                    }});
    // Opening for writing truncates, so a test may write the same path again for every data row. A
    // failed open or write returns false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && r.write(&file);
}

// Answers the print dialog: prints pages from..to (0: every page) into a PDF
// file, or cancels; keeps what the dialog offered.
struct PrintDialogSpy
{
    PrintDialogSpy(const QString &output, bool accept, int from = 0, int to = 0)
    {
        // The answerer is global, so the one in place is kept for the destructor. The lambda
        // copies the output path and range but holds a pointer to this spy, which therefore has to
        // outlive every print it answers.
        previous = setPrintDialogAnswerer([=, this](QPrinter &printer, int first, int last) {
            ++asked;
            offered = {first, last};
            // Read before the lines below change the printer, so it shows the range the viewer had
            // set.
            preset = {printer.fromPage(), printer.toPage()};
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            // With from at 0 the preset range stays untouched, which prints every page.
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            return accept;
        });
    }
    // Puts the former answerer back, so no later print calls into a destroyed spy.
    ~PrintDialogSpy() { setPrintDialogAnswerer(previous); }

    PrintDialogAnswerer previous;
    int asked = 0;
    // Stays at zeros until the dialog is asked, so a comparison with pages 1 to 3 fails if it
    // never was.
    std::pair<int, int> offered;
    std::pair<int, int> preset;
};

// Folder for images meant to be looked at after the run. Unlike m_dir it isn't deleted at the end.
QString scratch()
{
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class tst_Printdesk : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void printerNumber_data();
    void printerNumber();
    void onlyTemporaryFilesDeleted_data();
    void onlyTemporaryFilesDeleted();
    void unreadableFile_data();
    void unreadableFile();
    void printsChosenPages_data();
    void printsChosenPages();
    void previewUntilClosed_data();
    void previewUntilClosed();
    void previewPrints();

private:
    // Shared by all tests and removed with the object. Files of earlier data rows stay in it, so
    // names must differ wherever a leftover could mislead a check.
    QTemporaryDir m_dir;
};

void tst_Printdesk::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("printer"); // -1: none given

    // Parsing merely copies the path; no such file has to exist, and the backslashes come back
    // unchanged.
    const QString f = u"..\\temp\\LR5127240501130405.tmp"_s;
    QTest::newRow("-p") << QStringList{f, u"-p"_s} << f << true << -1;
    QTest::newRow("-P") << QStringList{f, u"-P"_s} << f << true << -1;
    QTest::newRow("-v") << QStringList{f, u"-v"_s} << f << false << -1;
    QTest::newRow("-V") << QStringList{f, u"-V"_s} << f << false << -1;
    QTest::newRow("no option: preview") << QStringList{f} << f << false << -1;
    QTest::newRow("unknown option: preview") << QStringList{f, u"-x"_s} << f << false << -1;
    QTest::newRow("printer number") << QStringList{f, u"-p"_s, u"2"_s} << f << true << 2;
    // Zero is a real printer number and must not be taken for a missing one, which the test shows
    // as -1.
    QTest::newRow("printer 0") << QStringList{f, u"-v"_s, u"0"_s} << f << false << 0;
    QTest::newRow("printer not a number") << QStringList{f, u"-p"_s, u"HP"_s} << f << true << -1;
    // Missing arguments are no parse error: the result is preview mode with an empty file name,
    // and start() reports the failure later.
    QTest::newRow("nothing") << QStringList{} << QString() << false << -1;
}

void tst_Printdesk::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, print);
    QFETCH(int, printer);
    const Options o = parseArguments(arguments);
    QCOMPARE(o.file, file);
    QCOMPARE(o.mode == Mode::Print, print);
    QCOMPARE(o.printer.value_or(-1), printer);
}

void tst_Printdesk::printerNumber_data()
{
    QTest::addColumn<int>("number"); // -100: none given
    QTest::addColumn<int>("printers");
    QTest::addColumn<int>("index");
    // The expected index of -1 stands for the default printer.
    QTest::newRow("none: default") << -100 << 3 << -1;
    QTest::newRow("first") << 0 << 3 << 0;
    QTest::newRow("last") << 2 << 3 << 2;
    // With 3 printers the valid numbers are 0 to 2, so 3 falls back to the default.
    QTest::newRow("past the list: default") << 3 << 3 << -1;
    QTest::newRow("negative: default") << -1 << 3 << -1;
    QTest::newRow("no printers") << 0 << 0 << -1;
}

void tst_Printdesk::printerNumber()
{
    QFETCH(int, number);
    QFETCH(int, printers);
    QFETCH(int, index);
    // The table marks "none given" with -100 because -1 is itself tested as a number.
    QCOMPARE(printerIndex(number == -100 ? std::nullopt : std::optional<int>(number), printers), index);
}

void tst_Printdesk::onlyTemporaryFilesDeleted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("report file") << u"LR5127240501130405.tmp"_s << true;
    QTest::newRow("second of the same second") << u"LR5127240501130405_1.tmp"_s << true;
    // The mark counts anywhere in the file name, not just as its ending.
    QTest::newRow(".tmp inside the name") << u"MR0008.tmp.pdf"_s << true;
    QTest::newRow("saved report") << u"LR5127240501130405.pdf"_s << false;
    // A folder with the mark in its name doesn't make the reports inside it temporary.
    QTest::newRow(".tmp only in the folder") << u"work.tmp/LR5127.pdf"_s << false;
}

void tst_Printdesk::onlyTemporaryFilesDeleted()
{
    QFETCH(QString, name);
    QFETCH(bool, deleted);
    const QString path = QDir(m_dir.path()).filePath(name);
    // One data row puts its file in a subfolder, which has to exist before the report can be
    // written.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeReport(path));
    // The return value tells whether the file was removed, and the next line checks that against
    // the disk.
    QCOMPARE(removeTemporaryReport(path), deleted);
    QCOMPARE(QFile::exists(path), !deleted);
}

void tst_Printdesk::unreadableFile_data()
{
    QTest::addColumn<QString>("name"); // empty: no file argument
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("option");
    QTest::newRow("not a report, -v")
        << u"LR5127240501130405.tmp"_s << QByteArray("QRP\x01 saved pages") << true << u"-v"_s;
    QTest::newRow("not a report, -p")
        << u"LR5127240501130406.tmp"_s << QByteArray("%PDF-1.4 cut") << true << u"-p"_s;
    QTest::newRow("empty file") << u"LR5127240501130407.tmp"_s << QByteArray() << true << u"-v"_s;
    // Failing to read a file doesn't lift the name rule: without the mark it stays on disk.
    QTest::newRow("kept when not .tmp") << u"broken.pdf"_s << QByteArray("junk") << true << u"-v"_s;
    QTest::newRow("missing file") << u"LR5127240501130408.tmp"_s << QByteArray() << false << u"-v"_s;
    QTest::newRow("no arguments") << QString() << QByteArray() << false << QString();
}

void tst_Printdesk::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, option);
    // An empty name has to stay empty. Joined with the folder it would give the folder's path, and
    // the case without arguments would be lost.
    const QString path = name.isEmpty() ? QString() : QDir(m_dir.path()).filePath(name);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MessageDlgSpy messages;
    PrintDialogSpy dialog(QDir(m_dir.path()).filePath(u"never.pdf"_s), true);
    Printdesk desk(parseArguments(path.isEmpty() ? QStringList{} : QStringList{path, option}));
    // The signal comes while start() is still running, so the spy has to be connected before.
    QSignalSpy finished(&desk, &Printdesk::finished);

    QVERIFY(!desk.start()); // over at once
    // A missing file, a damaged one and no argument at all lead to the same single message.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, kUnreadable);
    QVERIFY(messages.last().plain);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!desk.preview());
    // The report is read before any dialog opens, so -p with a bad file doesn't ask for a printer.
    QCOMPARE(dialog.asked, 0);
    // A damaged temporary report is deleted all the same, as nobody will open it again.
    if (exists)
        QCOMPARE(QFile::exists(path), !name.contains(u".tmp"_s));
}

void tst_Printdesk::printsChosenPages_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("-p, every page") << u"-p"_s << true << 0 << 0
                                    << QStringList{u"쪽 1"_s, u"쪽 2"_s, u"쪽 3"_s};
    QTest::newRow("-P, pages 2 to 3") << u"-P"_s << true << 2 << 3 << QStringList{u"쪽 2"_s, u"쪽 3"_s};
    // Pages 3 to 9 of a three-page report are cut down to page 3.
    QTest::newRow("range beyond the end") << u"-p"_s << true << 3 << 9 << QStringList{u"쪽 3"_s};
    QTest::newRow("cancelled") << u"-p"_s << false << 0 << 0 << QStringList{};
}

void tst_Printdesk::printsChosenPages()
{
    QFETCH(QString, option);
    QFETCH(bool, accept);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, printed);
    // Every data row uses this name again, which works because the viewer deletes the report each
    // time and the test writes it anew.
    const QString report = QDir(m_dir.path()).filePath(u"LR5127240501130500.tmp"_s);
    // The range and the answer are part of the name. Otherwise the cancelled row, with the same
    // range as the first, would find that row's PDF and fail.
    const QString output =
        QDir(m_dir.path()).filePath(u"printed-%1-%2-%3.pdf"_s.arg(from).arg(to).arg(accept));
    QVERIFY(writeReport(report));
    MessageDlgSpy messages;
    PrintDialogSpy dialog(output, accept, from, to);
    Printdesk desk(parseArguments({report, option}));
    QSignalSpy finished(&desk, &Printdesk::finished);

    QVERIFY(!desk.start()); // printing ends the viewer
    QCOMPARE(dialog.asked, 1);
    QCOMPARE(dialog.offered, std::make_pair(1, 3));
    // The printer arrives with the full range already set, so accepting the dialog unchanged
    // prints everything.
    QCOMPARE(dialog.preset, std::make_pair(1, 3));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(finished.count(), 1);
    // Cancelling ends the run as well, so the temporary report goes in that case too.
    QVERIFY(!QFile::exists(report));
    if (printed.isEmpty()) {
        QVERIFY(!QFile::exists(output));
        return;
    }
    const PdfPages pdf(output);
    QCOMPARE(pdf.count(), printed.size());
    // The pages go to the printer as images: look at them, not their text.
    const QImage first = pdf.render(0, 100);
    // Saved before the pixel checks, so the page can be looked at when one of them fails.
    QVERIFY(first.save(QDir(scratch()).filePath(u"printed-%1.png"_s.arg(from))));
    for (int i = 0; i < pdf.count(); ++i)
        QVERIFY(PdfPages::darkPixels(pdf.render(i, 100), QRect(0, 0, 800, 200)) > 100);
    // The page keeps its place on the paper: the report starts 10 mm in.
    const int margin = int(std::lround(10 * 100 / 25.4));
    // At 100 dots per inch 10 mm are 39.37 pixels, rounded to 39. The report's corner with its
    // frame must show ink from there on.
    QVERIFY(PdfPages::darkPixels(first, QRect(margin, margin, 60, 40)) > 50);
    // The strip to the left, 35 pixels wide, must be blank over the full height; the 4 pixels
    // spared leave room for the thickness and smoothing of the frame line.
    QCOMPARE(PdfPages::darkPixels(first, QRect(0, 0, margin - 4, first.height())), 0);
}

void tst_Printdesk::previewUntilClosed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("option");
    // Each row has its own file name, so a report left over from one cannot stand in for another.
    QTest::newRow("-v") << u"LR5127240501130600.tmp"_s << u"-v"_s;
    QTest::newRow("-V") << u"LR5127240501130601.tmp"_s << u"-V"_s;
    QTest::newRow("no option") << u"LR5127240501130602.tmp"_s << QString();
    QTest::newRow("kept when not .tmp") << u"saved.pdf"_s << u"-v"_s;
}

void tst_Printdesk::previewUntilClosed()
{
    QFETCH(QString, name);
    QFETCH(QString, option);
    const QString report = QDir(m_dir.path()).filePath(name);
    QVERIFY(writeReport(report));
    MessageDlgSpy messages;
    PrintDialogSpy dialog(QDir(m_dir.path()).filePath(u"never.pdf"_s), true);
    Printdesk desk(parseArguments(option.isEmpty() ? QStringList{report} : QStringList{report, option}));
    QSignalSpy finished(&desk, &Printdesk::finished);

    QVERIFY(desk.start()); // runs until the window closes
    PreviewWindow *window = desk.preview();
    QVERIFY(window);
    // start() returns without waiting for the window, so the test has to let events run until it
    // is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->view()->document()->pageCount(), 3);
    QCOMPARE(window->windowTitle(), u"반품 입고 리스트 - 미리보기"_s);
    QCOMPARE(window->findChild<QLabel *>(u"pages"_s)->text().trimmed(), u"전체 3 페이지"_s);
    QCOMPARE(dialog.asked, 0);
    QVERIFY(QFile::exists(report)); // in use while shown

    // The first page is drawn in the view.
    QPdfView *view = window->view();
    // The view draws its pages in the background, so the picture is grabbed repeatedly for up to
    // five seconds until the top of the page shows.
    QTRY_VERIFY_WITH_TIMEOUT(PdfPages::darkPixels(view->viewport()->grab().toImage(),
                                                  QRect(0, 0, view->viewport()->width(), 200)) > 200,
                             5000);
    if (option == u"-v"_s)
        QVERIFY(window->grab().save(QDir(scratch()).filePath(u"preview.png"_s)));

    window->close();
    // Checked with no event loop in between: closing the window has to report the end directly.
    QCOMPARE(finished.count(), 1);
    // Closing deletes the temporary report and keeps "saved.pdf".
    QCOMPARE(QFile::exists(report), !name.contains(u".tmp"_s));
    QCOMPARE(messages.count(), 0);
}

void tst_Printdesk::previewPrints()
{
    const QString report = QDir(m_dir.path()).filePath(u"MR0008240501130700.tmp"_s);
    const QString output = QDir(m_dir.path()).filePath(u"from-preview.pdf"_s);
    QVERIFY(writeReport(report));
    MessageDlgSpy messages;
    // Answers with page 2 alone, so the PDF must have one page although three are offered.
    PrintDialogSpy dialog(output, true, 2, 2);
    Printdesk desk(parseArguments({report, u"-v"_s}));
    QVERIFY(desk.start());
    // The whole print runs inside this call, so the results can be checked on the next line.
    desk.preview()->printAction()->trigger();
    QCOMPARE(dialog.asked, 1);
    QCOMPARE(dialog.offered, std::make_pair(1, 3));
    QCOMPARE(PdfPages(output).count(), 1);
    QVERIFY(desk.preview()->isVisible()); // the preview stays after printing
    QVERIFY(QFile::exists(report));
    // In preview mode the report is deleted on closing and not after printing, since the window
    // still shows it and may print it again.
    desk.preview()->close();
    QVERIFY(!QFile::exists(report));
    QCOMPARE(messages.count(), 0);
}

QTEST_MAIN(tst_Printdesk)
#include "tst_printdesk.moc"
