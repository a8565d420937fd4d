// The notice board: the list 25 posts a page, new posts with their attachment
// uploaded to the attachment service (faked here), reading with its counter,
// the author's edit, downloads, deletes and what customer users may do.

#include "loginfixture.h"

#include "framework/grid/tktgrid.h"
#include "platform/installationconfig.h"
#include "shell/attachmentservice.h"
#include "shell/tfkdm.h"
#include "shell/tfle5401.h"
#include "shell/tfle5401_1.h"
#include "shell/tfle5401_2.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace LoginFixture;

// Drives the notice board through its widgets and compares the outcome in three places: the grid,
// table S105 and the requests the fake HTTP service recorded. init() empties the table and sets
// the session user, addPosts() writes the rows a case needs, and openBoard() then opens the list
// over them. The forms for a new post and for reading hold up the action that opens them, so each
// test registers a whenShown() handler first, does its work in that handler and closes the form
// there. What the handler saw is mostly carried out in local variables and checked once the form
// is gone. File dialogs are answered in advance through the spy.
class tst_NoticeBoard : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QTemporaryDir m_registryDir;
    // Holds the files offered for upload as well as the download target; the directory is removed
    // with the test object.
    QTemporaryDir m_files;
    // One service serves all tests. A test that needs an answer registers it with on(), and init()
    // calls clearRequests() so that the request counts start from zero.
    FakeHttpService m_service;
    std::unique_ptr<FileDialogSpy> m_dialogs; // answers the file dialogs

    TfLE5401 *openBoard();
    // The default author is not the session user of init(), so a test about the user's own posts
    // has to pass 22600002.
    void addPosts(int count, const QString &author = u"22600001"_s, const QString &file = {});
    // Rows count from 0 here, whereas goCell() in deleteOwnPostOnly() counts from 1.
    QString cell(TfLE5401 *board, int row, int column) const { return board->cellText(row, column); }
    int rows(TfLE5401 *board) const { return board->grd4->TextArrayRows(); }
    QString writeFile(const QString &name, const QByteArray &content);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void newPost_data();
    void newPost();
    void emptyTitleIsRefused();
    void eachReadingCounts();
    void authorEditsTheirPost();
    void othersCannotEdit_data();
    void othersCannotEdit();
    void postChangedMeanwhile_data();
    void postChangedMeanwhile();
    void download_data();
    void download();
    void deleteOwnPostOnly();
    void customerReadsOnly();
    void attachmentNames_data();
    void attachmentNames();
};

// The registry is isolated first, so that whatever the later steps keep there stays within the
// test's own directory.
void tst_NoticeBoard::initTestCase()
{
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY(m_files.isValid());
    QVERIFY(m_service.isListening());
    QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
    // RemovePath leaves only scheme, host and port. The /Parvex/... paths the tests register are
    // therefore added by the code under test.
    platform::InstallationConfig::instance().setValue(u"Attachments/ServiceUrl"_s,
                                                      m_service.url().toString(QUrl::RemovePath));
    platform::InstallationConfig::instance().setValue(u"Attachments/TimeoutSec"_s, u"10"_s);
}

// resetSession() comes before the assignments, which then set the employee most tests work as; a
// test that needs another user changes the globals before openBoard().
void tst_NoticeBoard::init()
{
    resetSession();
    gUserClass = u"사원"_s;
    gSABUNN = u"22600002"_s;
    gCurServer2 = u"127.0.0.1"_s;
    // Posts are numbered from 1 by the tests, and totals such as "Total : 26" count the whole
    // table, so rows left by an earlier test would spoil both.
    QVERIFY(fixtureSql(u"DELETE FROM S105"_s));
    m_service.clearRequests();
    m_dialogs.reset(); // the spies take turns: one gives the seam back before the next takes it
    // The separate reset above is needed: this assignment alone would construct the new spy before
    // destroying the old one.
    m_dialogs = std::make_unique<FileDialogSpy>();
}

// Runs after a failed test too. openBoard() takes the first open screen, so a board left open here
// would be mistaken for the next test's own.
void tst_NoticeBoard::cleanup()
{
    f.closeScreens();
}

// Returns nullptr when the window does not become active, the click fails, the first screen is of
// another class or the focus does not arrive. Callers check the pointer before using it.
TfLE5401 *tst_NoticeBoard::openBoard()
{
    // By the tool button, in the main window the user works in.
    f.mainForm()->activateWindow();
    if (!QTest::qWaitForWindowActive(f.mainForm()) || !clickButton(f.mainForm()->tb_board))
        return nullptr;
    // value(0) yields a null pointer for an empty list, and qobject_cast passes null on, so no
    // open screen ends in the same nullptr as a wrong one.
    auto *board = qobject_cast<TfLE5401 *>(f.mainForm()->openScreens().value(0));
    return board && waitForScreenFocus(board) ? board : nullptr;
}

// Writes posts 1 to count straight into the table, bypassing the screen. It returns void because
// QVERIFY leaves a function without a value.
void tst_NoticeBoard::addPosts(int count, const QString &author, const QString &file)
{
    // Without rows the statement would end after VALUES, which is not valid SQL.
    if (count == 0)
        return;
    // For i = 3 and the defaults the row reads (3, '22600001', '공지 3', '내용 3', '', '20260514', 0).
    // The last value, the reading counter, runs 1, 2, 0, 1 and so on.
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << u"(%1, '%2', '공지 %1', '내용 %1', '%3', '20260514', %4)"_s.arg(i)
                    .arg(author, file)
                    .arg(i % 3);
    QVERIFY(
        fixtureSql(u"INSERT INTO S105 (BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT) VALUES "_s +
                   rows.join(u", "_s)));
}

// Returns the full path, or an empty string when the file cannot be opened or is written short. An
// existing file of that name is overwritten, and the file is closed before the caller gets the
// path.
QString tst_NoticeBoard::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = QDir(m_files.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// The rows sit on the page limit: 25 posts still make one page, 26 make two. An empty board counts
// 0 pages but still stands on page 1.
void tst_NoticeBoard::pages_data()
{
    QTest::addColumn<int>("posts");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QString>("lastPage");
    QTest::newRow("empty board") << 0 << u"Total : 0   Page : 1/0"_s << u"Total : 0   Page : 1/0"_s;
    QTest::newRow("one full page") << 25 << u"Total : 25   Page : 1/1"_s << u"Total : 25   Page : 1/1"_s;
    QTest::newRow("26 posts") << 26 << u"Total : 26   Page : 1/2"_s << u"Total : 26   Page : 2/2"_s;
}

// Checks the first page, then steps forward twice and back twice. No case has more than two pages,
// so the second click always meets the end of the list.
void tst_NoticeBoard::pages()
{
    QFETCH(int, posts);
    QFETCH(QString, firstPage);
    QFETCH(QString, lastPage);
    addPosts(posts);
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    QVERIFY(board);
    QCOMPARE(board->windowTitle(), u"공지사항-[LE5401]"_s);
    QCOMPARE(rows(board), qMin(posts, 25));
    QCOMPARE(board->LblTotMsg->text(), firstPage);
    if (posts > 0) {
        QCOMPARE(cell(board, 0, TfLE5401::COLCNT), u"1"_s);
        // All posts carry the same date, so this order cannot come from REGDAT. addPosts() gives
        // the highest number to the last post, hence the title ends in the post count.
        QCOMPARE(cell(board, 0, TfLE5401::USRTTL), u"공지 %1"_s.arg(posts)); // newest first
        // S105 holds only the author's number 22600001; the name shown has to be looked up from
        // it.
        QCOMPARE(cell(board, 0, TfLE5401::KORNME), u"김태호"_s);
        QCOMPARE(cell(board, 0, TfLE5401::REGDAT), u"2026-05-14"_s);
        // X stands for a post with an empty ADFILE; download() checks the O of a post that has
        // one.
        QCOMPARE(cell(board, 0, TfLE5401::ADFILE), u"X"_s);
        QCOMPARE(cell(board, rows(board) - 1, TfLE5401::COLCNT), u"%1"_s.arg(qMin(posts, 25)));
    }
    // With 26 posts this click reaches page 2 and the next one must stay there. With 0 or 25 posts
    // neither click may move.
    QTest::mouseClick(board->RbButton5, Qt::LeftButton);
    QTest::mouseClick(board->RbButton5, Qt::LeftButton); // no page after the last
    QCOMPARE(board->LblTotMsg->text(), lastPage);
    // Page 2 holds the single oldest post, and its running number continues at 26 instead of
    // starting again at 1.
    if (posts == 26) {
        QCOMPARE(rows(board), 1);
        QCOMPARE(cell(board, 0, TfLE5401::COLCNT), u"26"_s);
        QCOMPARE(cell(board, 0, TfLE5401::USRTTL), u"공지 1"_s);
    }
    QTest::mouseClick(board->RbButton7, Qt::LeftButton);
    QTest::mouseClick(board->RbButton7, Qt::LeftButton); // none before the first
    QCOMPARE(board->LblTotMsg->text(), firstPage);
    // Clicking past either end is ignored silently, without a message.
    QCOMPARE(f.messages().count(), 0);
}

void tst_NoticeBoard::newPost_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<int>("uploadStatus");
    // Nothing is uploaded in this case; the 200 only makes the test expect a stored post.
    QTest::newRow("without attachment") << false << 200;
    QTest::newRow("with attachment") << true << 200;
    QTest::newRow("the upload fails: no post") << true << 500;
}

// Writes a post as user 22600002 on top of two existing ones, so the new one is expected under
// number 3. A refused upload must leave the table at two posts and the form open with its content.
void tst_NoticeBoard::newPost()
{
    QFETCH(bool, withFile);
    QFETCH(int, uploadStatus);
    addPosts(2);
    // Registered even for the case without a file, where the count of 0 requests below shows that
    // the service was not called.
    m_service.on("POST", "/Parvex/Upload", FakeHttpService::Answer::text("OK", "text/plain", uploadStatus));
    if (withFile)
        m_dialogs->answer(writeFile(u"배차 안내.txt"_s, "file content\n"));
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    // Expected in two forms: in full as REGDAT, and cut to year and month in the upload, so
    // 20260514 would give 202605.
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    // These are compared after the form has closed, because a failing check inside the handler
    // would leave only the handler and not the test.
    bool keptOpen = false; // what the entry holds after the save
    QString keptTitle, keptText, keptFile;
    whenShown<TfLE5401_2>([&](TfLE5401_2 *entry) {
        // The quotes and the backslash (one character, escaped in the literal) must come back
        // unchanged from the table and the list, which they would not if pasted raw into SQL.
        typeText(entry->Edit1, u"새 공지: 'O'Reilly' \\ 확인"_s);
        typeText(entry->memo1, u"첫 줄"_s);
        if (withFile) {
            click(entry->btnLoad);
        }
        click(entry->btnInsert);
        // The form closes itself after a successful save, so still being visible means the save
        // was refused.
        keptOpen = entry->isVisible();
        keptTitle = entry->Edit1->text();
        keptText = entry->memo1->toPlainText();
        keptFile = entry->Edit2->text();
        if (entry->isVisible()) // refused: the test fails below instead of waiting here
            entry->reject();
    });
    QTest::keyClick(board->grd4, Qt::Key_F3); // the bar's "new"

    const bool posted = uploadStatus == 200;
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM S105"_s), posted ? u"3"_s : u"2"_s);
    // A failing upload is sent once and not repeated.
    QCOMPARE(m_service.requests("/Parvex/Upload").size(), withFile ? 1 : 0);
    if (withFile) {
        QCOMPARE(m_dialogs->count(), 1);
        QVERIFY(!m_dialogs->last().save);
        QCOMPARE(m_dialogs->last().caption, u"Open all File"_s);
        QCOMPARE(m_dialogs->last().filter, u"all Files (*.*)"_s);
        // The folder the dialog starts in must exist on this machine; which one it is stays open.
        QVERIFY(QFileInfo(m_dialogs->last().directory).isDir());
        const FakeHttpService::Request up = m_service.requests("/Parvex/Upload").first();
        QVERIFY(up.header("Content-Type").startsWith("multipart/form-data"));
        // In a multipart body a blank line separates a part's headers from its value, and the
        // value ends at the next line break. Matching both ends excludes a full eight-digit date.
        QVERIFY(
            up.body.contains(QByteArray("name=\"UploadDate\"\r\n\r\n" + today.left(6).toLatin1() + "\r\n")));
        // The quotes on both sides make this an exact match: the bare file name in UTF-8, without
        // its folder and without percent encoding.
        QVERIFY(up.body.contains(
            QByteArray("name=\"UploadFile\"; filename=\"" + u"배차 안내.txt"_s.toUtf8() + "\"")));
        QVERIFY(up.body.contains("file content\n"));
    }
    if (!posted) {
        QCOMPARE(f.messages().last().text, u"파일 업로드를 실패하였습니다. 다시 시도해 주세요."_s);
        QCOMPARE(rows(board), 2);
        // The post being written stays for another try.
        QVERIFY(keptOpen);
        QCOMPARE(keptTitle, u"새 공지: 'O'Reilly' \\ 확인"_s);
        QCOMPARE(keptText, u"첫 줄"_s);
        QVERIFY(!keptFile.isEmpty());
        return;
    }
    QVERIFY(!keptOpen);
    QCOMPARE(f.messages().count(), 0);
    // MySQL's CONCAT gives NULL as soon as one column is NULL, so a post without an attachment
    // must store an empty ADFILE and not NULL. The counter of a new post starts at 0.
    QCOMPARE(
        TestDatabase::scalar(u"SELECT CONCAT(SABUNN, '|', USRTTL, '|', CONTXT, '|', ADFILE, '|', REGDAT, "
                             u"'|', SCHCNT) FROM S105 WHERE BBSSER = 3"_s),
        u"22600002|새 공지: 'O'Reilly' \\ 확인|첫 줄|"_s + (withFile ? u"배차 안내.txt"_s : QString()) +
            u"|"_s + today + u"|0"_s);
    // The list shows the new post on top.
    QCOMPARE(rows(board), 3);
    QCOMPARE(cell(board, 0, TfLE5401::USRTTL), u"새 공지: 'O'Reilly' \\ 확인"_s);
    QCOMPARE(cell(board, 0, TfLE5401::ADFILE), withFile ? u"O"_s : u"X"_s);
    QCOMPARE(cell(board, 0, TfLE5401::KORNME), u"이수진"_s);
}

// A title of blanks counts as empty. The form must stay open with the cursor back in the title,
// and nothing may be stored.
void tst_NoticeBoard::emptyTitleIsRefused()
{
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    bool stayed = false;
    whenShown<TfLE5401_2>([&](TfLE5401_2 *entry) {
        typeText(entry->Edit1, u"   "_s);
        click(entry->btnInsert);
        // Taken before btnClose is clicked, since afterwards the form is no longer visible
        // whatever the save did.
        stayed = entry->isVisible() && entry->Edit1->hasFocus();
        click(entry->btnClose);
    });
    QVERIFY(pressCommand(board, NewB));
    QVERIFY(stayed);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"제목을 넣어 주세요"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM S105"_s), u"0"_s);
}

void tst_NoticeBoard::eachReadingCounts()
{
    // The posts belong to the session user, so the test also shows that authors' own readings are
    // counted.
    addPosts(3, u"22600002"_s); // SCHCNT of post 3 is 0
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    // Two rounds take the counter from 0 to 2; a single one could not tell counting up from
    // setting it to 1.
    for (int i = 0; i < 2; ++i) {
        QString shownTitle;
        whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
            shownTitle = view->Edit1->text();
            click(view->btnClose);
        });
        QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
        QCOMPARE(shownTitle, u"공지 3"_s);
    }
    QCOMPARE(TestDatabase::scalar(u"SELECT SCHCNT FROM S105 WHERE BBSSER = 3"_s), u"2"_s);
    // The list was not reopened, so closing the post has to bring the new counter into the grid.
    QCOMPARE(cell(board, 0, TfLE5401::SCHCNT), u"2"_s);
}

// The author changes title, text and attachment in one save. The file is chosen with btnOpen
// first, and the single upload request goes with the save.
void tst_NoticeBoard::authorEditsTheirPost()
{
    addPosts(1, u"22600002"_s);
    m_service.on("POST", "/Parvex/Upload", FakeHttpService::Answer::text("OK"));
    m_dialogs->answer(writeFile(u"new.pdf"_s, "%PDF"));
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    bool editable = false;
    whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
        // Everything an author needs is open while Edit3, which shows the post's date, stays
        // locked: the save sets the date itself.
        editable = view->btnSave->isVisible() && view->btnSave->isEnabled() && view->btnOpen->isEnabled() &&
                   !view->Memo1->isReadOnly() && !view->Edit3->isEnabled();
        QCOMPARE(view->Edit3->text(), u"2026-05-14"_s);
        QCOMPARE(view->Edit4->text(), u"이수진"_s);
        view->Edit1->setText(u"고친 제목"_s);
        view->Memo1->setPlainText(u"고친 내용"_s);
        click(view->btnOpen);
        click(view->btnSave);
        // After the save the field shows the bare file name, not the path the dialog returned.
        QCOMPARE(view->Edit5->text(), u"new.pdf"_s);
        click(view->btnClose);
    });
    QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
    QVERIFY(editable);
    QCOMPARE(f.messages().last().text, u" 자료가 수정 되었습니다."_s);
    // Saving moves the post's date from 20260514 to the current day.
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    QCOMPARE(
        TestDatabase::scalar(u"SELECT CONCAT(USRTTL, '|', CONTXT, '|', ADFILE, '|', REGDAT) FROM S105"_s),
        u"고친 제목|고친 내용|new.pdf|"_s + today);
    QCOMPARE(m_service.requests("/Parvex/Upload").size(), 1);
    QCOMPARE(cell(board, 0, TfLE5401::USRTTL), u"고친 제목"_s);
    QCOMPARE(cell(board, 0, TfLE5401::ADFILE), u"O"_s);
}

void tst_NoticeBoard::othersCannotEdit_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("saveEnabled");
    QTest::newRow("another employee") << u"22600003"_s << false;
    // This user gets an enabled save button although the fields are read-only, so the refusal has
    // to come from the ownership check made during the save.
    QTest::newRow("the admins user: the save finds no post of theirs") << u"admins"_s << true;
}

// For both users title, text and file button are locked. They differ in the save button, which is
// pressed only where it is enabled.
void tst_NoticeBoard::othersCannotEdit()
{
    QFETCH(QString, user);
    QFETCH(bool, saveEnabled);
    addPosts(1, u"22600002"_s);
    gSABUNN = user;
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    bool readOnly = false;
    bool saveShownEnabled = false;
    whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
        readOnly = view->Memo1->isReadOnly() && view->Edit1->isReadOnly() && !view->btnOpen->isEnabled();
        saveShownEnabled = view->btnSave->isEnabled();
        if (view->btnSave->isEnabled())
            click(view->btnSave);
        click(view->btnClose);
    });
    QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
    QVERIFY(readOnly);
    QCOMPARE(saveShownEnabled, saveEnabled);
    if (saveEnabled) {
        QCOMPARE(f.messages().last().text, u"작업권한이 없습니다"_s);
        QCOMPARE(f.messages().count(), 1);
    }
    // Title and date run together without a separator: "공지 1" followed by "20260514". An unchanged
    // date shows that no save got through.
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(USRTTL, REGDAT) FROM S105"_s), u"공지 120260514"_s);
}

// A conflict is judged by field, not by post: changes to different fields are merged, and only a
// field changed on both sides is refused. The first column is the SET part of an UPDATE, empty for
// no change.
void tst_NoticeBoard::postChangedMeanwhile_data()
{
    QTest::addColumn<QString>("meanwhile"); // the author's change in another program while the post is open
    QTest::addColumn<QString>("typed");     // what is typed here: the title, the text or nothing
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // title|text|date, today's as "today"
    const QString conflict = u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s;
    QTest::newRow("the title there, the text here: both kept")
        << u"USRTTL = '다른 제목'"_s << u"text"_s << u" 자료가 수정 되었습니다."_s
        << u"다른 제목|고친 내용|today"_s;
    QTest::newRow("the title there and here: refused")
        << u"USRTTL = '다른 제목'"_s << u"title"_s << conflict << u"다른 제목|내용 1|20260514"_s;
    // A save without any edit still succeeds and still moves the date to today.
    QTest::newRow("saved again unchanged: saved, not refused")
        << QString() << QString() << u" 자료가 수정 되었습니다."_s << u"공지 1|내용 1|today"_s;
}

void tst_NoticeBoard::postChangedMeanwhile()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    addPosts(1, u"22600002"_s);
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    // The handler runs with the post already loaded, so the UPDATE changes the table behind the
    // values on screen. Run before the double click, it would simply be loaded and cause no
    // conflict.
    whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
        if (!meanwhile.isEmpty())
            QVERIFY(fixtureSql(u"UPDATE S105 SET "_s + meanwhile + u" WHERE BBSSER = 1"_s));
        if (typed == u"title"_s) {
            QVERIFY(clickInto(view->Edit1));
            typeText(view->Edit1, u" 고침"_s);
        } else if (typed == u"text"_s) {
            QVERIFY(clickInto(view->Memo1));
            // Selecting everything first makes the typed text replace the old one; the expected
            // text is "고친 내용" alone.
            view->Memo1->selectAll();
            typeText(view->Memo1, u"고친 내용"_s);
        }
        click(view->btnSave);
        click(view->btnClose);
    });
    QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
    QCOMPARE(f.messages().last().text, message);
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT_WS('|', USRTTL, CONTXT, REGDAT) FROM S105"_s),
             QString(stored).replace(u"today"_s, QDate::currentDate().toString(u"yyyyMMdd"_s)));
}

// The request path is built from the post's date and stored name: 20260514 gives the folder
// 202605, and the name is percent-encoded as UTF-8, a blank as %20 and a backslash as %5C.
void tst_NoticeBoard::download_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Korean name")
        << u"점검 안내.hwp"_s
        << QByteArray("/Parvex/FileUpload/202605/%EC%A0%90%EA%B2%80%20%EC%95%88%EB%82%B4.hwp") << 200
        << u"점검 안내.hwp"_s << u"다운로드를 완료하였습니다."_s;
    // The service is asked for the name exactly as stored, folders included, while the save dialog
    // is offered only the part after the last backslash.
    QTest::newRow("a name with folders saves in the chosen folder only")
        << u"..\\..\\evil.txt"_s << QByteArray("/Parvex/FileUpload/202605/..%5C..%5Cevil.txt") << 200
        << u"evil.txt"_s << u"다운로드를 완료하였습니다."_s;
    QTest::newRow("the service has no such file")
        << u"gone.txt"_s << QByteArray("/Parvex/FileUpload/202605/gone.txt") << 404 << u"gone.txt"_s
        << u"다운로드를 실패하였습니다. 다시 시도해 주세요."_s;
}

void tst_NoticeBoard::download()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(QString, proposed);
    QFETCH(QString, message);
    // MySQL reads a backslash in a string literal as an escape, so it is doubled here:
    // ..\..\evil.txt is written as ..\\..\\evil.txt and stored with single ones.
    QVERIFY(fixtureSql(u"INSERT INTO S105 (BBSSER, SABUNN, USRTTL, ADFILE, REGDAT) VALUES (1, '22600001', "
                       u"'첨부', :ADFILE, '20260514')"_s.replace(
                           u":ADFILE"_s, u"'"_s + QString(stored).replace(u"\\"_s, u"\\\\"_s) + u"'"_s)));
    m_service.on("GET", path,
                 FakeHttpService::Answer::text("attached bytes", "application/octet-stream", status));
    const QString target = QDir(m_files.path()).filePath(u"saved.bin"_s);
    // The rows share one directory. Without this the 404 case would find the file saved by the row
    // before it and fail.
    QFile::remove(target);
    m_dialogs->answer(target);
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    QCOMPARE(cell(board, 0, TfLE5401::ADFILE), u"O"_s);
    whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
        click(view->btnDown);
        click(view->btnClose);
    });
    QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
    QCOMPARE(m_dialogs->count(), 1);
    QVERIFY(m_dialogs->last().save);
    QCOMPARE(m_dialogs->last().caption, u"Save"_s);
    // The dialog is answered with saved.bin whatever it proposes, so the proposed name is checked
    // through the spy and the content through the target file.
    QCOMPARE(m_dialogs->last().fileName, proposed);
    QVERIFY(QFileInfo(m_dialogs->last().directory).isDir());
    QCOMPARE(m_service.requests(path).size(), 1);
    QCOMPARE(f.messages().last().text, message);
    QFile saved(target);
    if (status == 200) {
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("attached bytes"));
    } else {
        QVERIFY(!saved.exists()); // nothing half-written
    }
}

// Tries three deletes in turn: another author's post is refused, the user's own is kept on Cancel
// and removed on OK.
void tst_NoticeBoard::deleteOwnPostOnly()
{
    addPosts(2, u"22600002"_s);
    // Gives post 1 to another author, so the board holds one post of each kind.
    QVERIFY(fixtureSql(u"UPDATE S105 SET SABUNN = '22600001' WHERE BBSSER = 1"_s));
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    // Newest first puts post 2 in row 1 and post 1 in row 2.
    board->grd4->goCell(TfLE5401::USRTTL, 2); // post 1, somebody else's
    QVERIFY(pressCommand(board, DeleteB));
    QCOMPARE(f.messages().last().text, u"작업권한이 없습니다"_s);
    board->grd4->goCell(TfLE5401::USRTTL, 1);
    f.messages().answer(dlgCancel);
    QVERIFY(pressCommand(board, DeleteB));
    QCOMPARE(f.messages().last().text, u"선택된 글을 삭제하시겠습니까?\r"_s);
    QCOMPARE(f.messages().last().kind, dkConfirmation);
    QCOMPARE(rows(board), 2);
    f.messages().answer(dlgOK);
    QTest::keyClick(board->grd4, Qt::Key_F5); // the bar's "delete"
    QCOMPARE(rows(board), 1);
    // Shows which post is left and not only how many: the list of remaining numbers is just "1".
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(BBSSER) FROM S105"_s), u"1"_s);
    QVERIFY(f.messages().problems().isEmpty());
}

// A customer user has the class 거래처 and no staff number. They can open and read a post, but the
// save button is hidden, not merely disabled as for other employees.
void tst_NoticeBoard::customerReadsOnly()
{
    addPosts(1);
    gUserClass = u"거래처"_s;
    gSABUNN.clear();
    TfLE5401 *board = openBoard();
    QVERIFY(board);
    QVERIFY(!board->CA->isVisible());
    QTest::keyClick(board->grd4, Qt::Key_F3); // no command bar: no new post
    bool saveHidden = false;
    whenShown<TfLE5401_1>([&](TfLE5401_1 *view) {
        saveHidden = !view->btnSave->isVisible();
        click(view->btnClose);
    });
    QVERIFY(doubleClickCell(board->grd4, board->grd4->model()->index(0, TfLE5401::USRTTL)));
    QVERIFY(saveHidden);
    QCOMPARE(f.messages().count(), 0);
}

// Both kinds of slash separate folders and only the last part is kept. Each forbidden character
// becomes one underscore, and dots and blanks at the end are cut. If nothing remains, as for ".."
// or "reports\", the name is "attachment".
void tst_NoticeBoard::attachmentNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << u"안내문.hwp"_s << u"안내문.hwp"_s;
    QTest::newRow("Windows folders") << u"C:\\Users\\kim\\안내.txt"_s << u"안내.txt"_s;
    QTest::newRow("climbing out") << u"../../.bashrc"_s << u".bashrc"_s;
    QTest::newRow("only dots") << u".."_s << u"attachment"_s;
    QTest::newRow("a folder's name") << u"reports\\"_s << u"attachment"_s;
    QTest::newRow("characters no file name holds") << u"a:b*c?.txt"_s << u"a_b_c_.txt"_s;
    QTest::newRow("trailing dots and blanks") << u"memo. . "_s << u"memo"_s;
}

void tst_NoticeBoard::attachmentNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, saved);
    QCOMPARE(shell::AttachmentService::safeFileName(stored), saved);
}

QTEST_MAIN(tst_NoticeBoard)
#include "tst_noticeboard.moc"
