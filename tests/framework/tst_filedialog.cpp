// The file dialogs: where they open, the name a save dialog proposes, and Qt's own texts in Korean.

#include "framework/filedialog.h"
#include "framework/qttranslations.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/modaldriver.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using framework::FileDialogRequest;

// Checks which folder and file name askFileName offers, in most tests through a spy that records
// the proposal, and once on the real dialog. The tests share a temporary home folder, a screen
// widget whose title gives the proposed name, and the folder askFileName remembers from the last
// choice. That memory makes the order of the slots matter: lastFolderUsed makes the one real
// choice and has to stay last, since the others expect the documents folder.
class tst_FileDialog : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;
    // Not shown by any test; it lends its title and acts as the owner of the dialogs.
    QWidget m_screen;

    QString documents() const { return m_home.filePath(u"Documents"_s); }
    QString today() const { return QDate::currentDate().toString(u"yyyyMMdd"_s); }

private slots:
    void initTestCase();
    void folderAndName_data();
    void folderAndName();
    void nameOfAScreenInTheMainWindow();
    void shownInKorean();
    void lastFolderUsed();
};

void tst_FileDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // A home of the test's own: no desktop folder, as on many systems.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // On Linux, Qt looks up the desktop and documents folders in a file below this folder, so it
    // has to move along with HOME or the user's own settings would decide.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u".config"_s)));
    // Documents and orders are created but Desktop is not; the rows that name Desktop rely on
    // that.
    QVERIFY(QDir().mkpath(documents()));
    QVERIFY(QDir().mkpath(m_home.filePath(u"orders"_s)));
    m_screen.setWindowTitle(u"일자별 생성및 집하조회-[LI5002]"_s);
    // Installed before a dialog is built, because its labels and buttons take their texts then.
    QVERIFY(framework::installQtTranslations());
}

void tst_FileDialog::folderAndName_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("directory"); // below the home folder
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("wantDirectory");
    QTest::addColumn<QString>("wantName"); // "%1": today

    // The part from -[ on is cut from the title, then the day and the suffix are added: on 5 March
    // 2024 the name would be 일자별 생성및 집하조회_20240305.xlsx.
    QTest::newRow("save: the screen's title in the documents folder")
        << true << QString() << QString() << u"xlsx"_s << u"일자별 생성및 집하조회-[LI5002]"_s
        << u"Documents"_s << u"일자별 생성및 집하조회_%1.xlsx"_s;
    // The caller appends its own suffix to the chosen name.
    QTest::newRow("save without a default suffix")
        << true << QString() << QString() << QString() << u"EDI 연계건수-[LI0001]"_s << u"Documents"_s
        << u"EDI 연계건수_%1"_s;
    QTest::newRow("save: a missing desktop folder is no file name")
        << true << u"Desktop"_s << QString() << u"xlsx"_s << u"반품배송완료-[LI3011]"_s << u"Documents"_s
        << u"반품배송완료_%1.xlsx"_s;
    // A name the caller gives is kept as it is, without a date. Its suffix in capitals counts as
    // present, so no second .xlsx follows.
    QTest::newRow("save: the caller's folder and name")
        << true << u"orders"_s << u"sampleLogis.XLSX"_s << u"xlsx"_s << u"주문서 매칭-[LE1118]"_s
        << u"orders"_s << u"sampleLogis.XLSX"_s;
    // The slash, the colon and the question mark each become an underscore. The last one meets the
    // underscore before the date, hence two in a row.
    QTest::newRow("save: signs a file name cannot hold")
        << true << QString() << QString() << u"xlsx"_s << u"입/출고: 현황?-[LI9999]"_s << u"Documents"_s
        << u"입_출고_ 현황__%1.xlsx"_s;
    // The caller's x.xlsx is dropped when opening, and the folder falls back just as it does for a
    // save.
    QTest::newRow("open: no name proposed") << false << u"Desktop"_s << u"x.xlsx"_s << QString()
                                            << u"배송정보생성-[LB5101]"_s << u"Documents"_s << QString();
}

void tst_FileDialog::folderAndName()
{
    QFETCH(bool, save);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, suffix);
    QFETCH(QString, title);
    QFETCH(QString, wantDirectory);
    QFETCH(QString, wantName);
    m_screen.setWindowTitle(title);
    FileDialogSpy spy;
    FileDialogRequest request;
    request.save = save;
    // An empty entry has to reach the request empty, as that is how a caller names no folder.
    request.directory = directory.isEmpty() ? QString() : m_home.filePath(directory);
    request.fileName = fileName;
    request.defaultSuffix = suffix;
    request.owner = &m_screen;
    QVERIFY(framework::askFileName(request).isEmpty()); // cancelled: the folder of no choice is kept
    QCOMPARE(spy.last().directory, m_home.filePath(wantDirectory));
    // QString::arg prints a warning when the text has no place marker, so a fixed name is compared
    // as it stands.
    QCOMPARE(spy.last().fileName, wantName.contains(u"%1"_s) ? wantName.arg(today()) : wantName);
}

// A screen is a window of the main window's work area: its own title names the file, not the main window's.
void tst_FileDialog::nameOfAScreenInTheMainWindow()
{
    QMainWindow main;
    main.setWindowTitle(u"파벡스배송시스템"_s);
    auto *area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto *screen = new QWidget;
    screen->setWindowTitle(u"배송권역 조회-[LI6136]"_s);
    auto *field = new QLineEdit(screen);
    // The screen becomes a child inside the main window, so its window() is the main window, whose
    // title must not be used.
    area->addSubWindow(screen);
    FileDialogSpy spy;
    // The owner may be the screen or a field on it; both have to lead to the screen's title.
    for (QWidget *owner : {screen, static_cast<QWidget *>(field)}) {
        FileDialogRequest request;
        request.save = true;
        request.defaultSuffix = u"xlsx"_s;
        request.owner = owner;
        QVERIFY(framework::askFileName(request).isEmpty());
        QCOMPARE(spy.last().fileName, u"배송권역 조회_%1.xlsx"_s.arg(today()));
    }
}

void tst_FileDialog::lastFolderUsed()
{
    FileDialogSpy spy;
    FileDialogRequest open;
    open.owner = &m_screen;
    // The folder of the file chosen here is what the later save request has to start in, so the
    // memory is shared by open and save.
    spy.answer(m_home.filePath(u"orders/주문.xlsx"_s));
    framework::askFileName(open);
    FileDialogRequest save;
    save.save = true;
    // This folder does not exist. The last folder used now takes its place, where the earlier rows
    // fell back to Documents.
    save.directory = m_home.filePath(u"Desktop"_s);
    save.owner = &m_screen;
    framework::askFileName(save);
    QCOMPARE(spy.last().directory, m_home.filePath(u"orders"_s));
    // A folder the caller names still wins.
    save.directory = documents();
    framework::askFileName(save);
    QCOMPARE(spy.last().directory, documents());
}

// The real dialog, as the user sees it: Korean labels and buttons, the proposed name in place.
void tst_FileDialog::shownInKorean()
{
    m_screen.setWindowTitle(u"오류내역-[BB5102W]"_s);
    FileDialogRequest request;
    request.save = true;
    request.caption = u"Save Excel File"_s;
    request.filter = u"Excel Files (*.xlsx)"_s;
    request.defaultSuffix = u"xlsx"_s;
    request.owner = &m_screen;
    QString name, lookIn, cancel, folder;
    // Set up before askFileName, which blocks until the dialog closes. The texts are copied inside
    // the callback while the dialog exists, and reject ends the wait.
    whenShown<QFileDialog>([&](QFileDialog *d) {
        // The children are found by the names Qt gives them in its own dialog. If one is not found
        // its text stays empty, and the comparisons below fail instead of a null pointer being
        // used.
        if (auto *edit = d->findChild<QLineEdit *>(u"fileNameEdit"_s))
            name = edit->text();
        if (auto *label = d->findChild<QLabel *>(u"lookInLabel"_s))
            lookIn = label->text();
        if (auto *box = d->findChild<QDialogButtonBox *>(u"buttonBox"_s))
            cancel = box->button(QDialogButtonBox::Cancel)->text();
        folder = d->directory().absolutePath();
        d->reject();
    });
    QVERIFY(framework::askFileName(request).isEmpty());
    QCOMPARE(name, u"오류내역_%1.xlsx"_s.arg(today()));
    QCOMPARE(QDir(folder), QDir(documents()));
    // Any text but the English one is accepted, so the test does not depend on the exact Korean
    // wording; the empty case is ruled out apart.
    QVERIFY2(!lookIn.isEmpty() && lookIn != u"Look in:"_s, qPrintable(lookIn));
    QVERIFY2(cancel == u"취소"_s, qPrintable(cancel));
}

QTEST_MAIN(tst_FileDialog)
#include "tst_filedialog.moc"
