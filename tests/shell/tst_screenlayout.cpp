// Every screen of the demo's menu as a user meets it on a screen of this run's
// size (one run at 1366 x 768, one at 1600 x 1000): the main form maximised,
// the screen opened from its program id as the menu opens it, searched where it
// has a search, then looked at: no text wider than its control, no controls
// over each other, nothing cut off. Then the windows the screens open (code
// searches, the calendar, the zip-code search, the screens' dialogs), opened
// as their users open them and looked at the same way, and on the screen as a
// whole. The pictures stay in the test's folder.

#include "customers/tfas1000x.h"
#include "framework/grid/tktgrid.h"
#include "framework/popups/popupform.h"
#include "framework/popups/tfpopcalendar.h"
#include "framework/session.h"
#include "framework/tsuperform.h"
#include "generation/addressservices.h"
#include "generation/resultgridlayout.h"
#include "platform/installationconfig.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "shell/tfpasswdform.h"
#include "statements/tfli0001.h"
#include "tests/shell/loginfixture.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/layoutfaults.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tools/datagen/datagenerator.h"
#include "tools/datagen/orderworkbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

void press(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Who sees the window first: code searches and the calendar come to the popup spy.
bool isPopup(const QWidget *w)
{
    return qobject_cast<const framework::popups::PopupForm *>(w) || qobject_cast<const TfPopCalendar *>(w);
}

// In the zip-code search: a keyword searched, its matches listed.
void searchAddress(QWidget *window)
{
    auto *search = qobject_cast<TfAS1000X *>(window);
    QVERIFY(search);
    search->JUUSOO_SA->clear();
    typeText(search->JUUSOO_SA, u"세종대로"_s);
    QTest::keyClick(search->JUUSOO_SA, Qt::Key_Return);
    QTRY_VERIFY(search->cxGrid2TableView1->RecordCount() > 0);
}

bool isDialog(const QWidget *w)
{
    return w->isWindow() && w->isVisible() && !isPopup(w) &&
           (qobject_cast<const QDialog *>(w) || qobject_cast<const TSuperForm *>(w));
}

} // namespace

class tst_ScreenLayout;

// How a user opens a window (the steps up to the one that opens it), what the
// user does in it before it is looked at, and how the user leaves it.
struct DialogRow
{
    const char *name;
    std::function<void(tst_ScreenLayout &)> open;
    // Fills its list, say; none: the window as it opens.
    std::function<void(QWidget *)> inside = {};
    // The class of the window looked at, when others open before it.
    const char *window = nullptr;
    // None: closed with nothing chosen.
    std::function<void(QWidget *)> leave = {};
    // Messages shown as the program shows them, not answered by the test.
    bool realMessages = false;
};

class tst_ScreenLayout : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    ScreenFixture f;
    FakeHttpService m_services; // the address search and the tracking page
    QPointer<QWidget> m_screen;
    QString m_size;

    // What the user looks at: the screen's window in the main form, or its own.
    static QWidget *shownWindow(QWidget *screen)
    {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget()))
            return sub;
        return screen;
    }

    void verifyShown(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        saveScreenshot(window->isWindow() ? window : f.mainForm(), name + u'_' + m_size);
        const QStringList faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }

    // The window that opens next, as its user sees it, and whether it is whole on the screen.
    struct Seen
    {
        QString what; // its class
        QStringList faults;
    };
    Seen look(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        saveScreenshot(window, name + u'_' + m_size);
        Seen seen{QString::fromLatin1(window->metaObject()->className()), layoutFaults(window)};
        const QRect area = window->screen()->availableGeometry();
        if (!area.contains(window->frameGeometry()))
            seen.faults << u"%1: the window %2,%3 %4x%5 runs past the screen %6x%7"_s.arg(seen.what)
                               .arg(window->frameGeometry().x())
                               .arg(window->frameGeometry().y())
                               .arg(window->frameGeometry().width())
                               .arg(window->frameGeometry().height())
                               .arg(area.width())
                               .arg(area.height());
        return seen;
    }
    // Looks at the row's window once it opens, then leaves it. The watch ends
    // with the timer returned.
    std::unique_ptr<QTimer> lookAtNext(std::optional<Seen> &seen, const QString &name, const DialogRow &row)
    {
        const auto lookAt = [this, &seen, name, &row](QWidget *w) {
            if (row.inside)
                row.inside(w);
            seen = look(w, name);
        };
        f.popups().next(lookAt);
        QList<QPointer<QWidget>> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            before << w;
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(10);
        connect(timer.get(), &QTimer::timeout, this, [timer = timer.get(), before, &seen, &row, lookAt] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (seen || !isDialog(w) || before.contains(w) || (row.window && !w->inherits(row.window)))
                    continue;
                timer->stop();
                lookAt(w);
                if (row.leave)
                    row.leave(w);
                else if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
                else
                    w->close();
                return;
            }
        });
        timer->start();
        return timer;
    }

public:
    ScreenFixture &fixture() { return f; }
    // A control of the screen opened last by its name.
    QWidget *field(const QString &name) { return m_screen ? m_screen->findChild<QWidget *>(name) : nullptr; }
    // The tracking screen on a waybill, as typed and entered; its number field.
    QWidget *track(const QString &number)
    {
        if (!openScreen(u"LI5126"_s))
            return nullptr;
        QWidget *edit = field(u"DUNCDE_SA"_s);
        if (!edit || !focusByTab(edit))
            return nullptr;
        typeText(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
        return edit;
    }
    // Text typed into a field of the open screens, left with Tab.
    void type(const QString &name, const QString &text)
    {
        QWidget *edit = field(name);
        QVERIFY2(edit, qPrintable(name));
        QVERIFY(focusByTab(edit));
        typeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    void click(const QString &name)
    {
        auto *button = qobject_cast<QAbstractButton *>(field(name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The generation screen with an order file of the demo customer 누리쇼핑몰
    // loaded: its third order repeats the second's waybill number, its first
    // address begins with a number. Every other address is served.
    TktGrid *loadOrders()
    {
        QList<QStringList> orders =
            datagen::OrderWorkbook::rows({.rows = 6, .seed = 7, .repeatedWaybillEvery = 3});
        orders[0][3] = u"1 테헤란로 521"_s;
        const QString path = scratchFolder() + u"/orders.xlsx"_s;
        {
            workbook::WorkbookWriter file(path);
            const int sheet = file.addSheet(u"주문"_s);
            file.writeRow(sheet, 1, datagen::OrderWorkbook::titles());
            for (int i = 0; i < orders.size(); ++i)
                file.writeRow(sheet, i + 2, orders.at(i));
            if (!file.save())
                return nullptr;
        }
        generation::addressServices().postalArea = [](const QString &, const QString &, const QString &) {
            return u"ok|서울|강남|A1|P1|06164|12|서울 강남구 테헤란로 521||||0$"_s;
        };
        FileDialogSpy files;
        files.answer(path);
        auto *screen = qobject_cast<TSuperForm *>(openScreen(u"LB5101"_s));
        if (!screen)
            return nullptr;
        type(u"CUSCDE_SA"_s, u"PX00002"_s); // layout 1
        type(u"CUSSLN_SA"_s, u"1"_s);
        click(u"juso_chk2"_s); // no refinement of every receiver's zip code
        if (QTest::currentTestFailed() || !clickCommand(screen, Nick1B))
            return nullptr;
        return qobject_cast<TktGrid *>(field(u"grdview"_s));
    }
    // An item of the context menu the right button opens at a place of a control, clicked.
    static void chooseFromMenu(QWidget *control, const QPoint &at, const QString &item)
    {
        auto *timer = new QTimer(control);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, timer, [timer, item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (action->text() == item) {
                    timer->deleteLater();
                    timer->stop();
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
        });
        timer->start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &event);
    }
    // A new row of a grid as F3 in it starts one; null when the grid cannot have the focus.
    TktGrid *newRow(const QString &name)
    {
        auto *grid = qobject_cast<TktGrid *>(field(name));
        if (!grid || !focusByTab(grid))
            return nullptr;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        return grid;
    }
    // F1 in a field of a screen: its code search or calendar.
    void popup(const QString &id, const QString &name)
    {
        QVERIFY(openScreen(id));
        QVERIFY(focusByTab(field(name)));
        press(Qt::Key_F1);
    }
    // A screen searched for a customer typed into its customer field.
    void customer(const QString &id, const QString &code)
    {
        auto *screen = qobject_cast<TSuperForm *>(openScreen(id));
        QVERIFY(screen);
        type(u"CUSCDE_SA"_s, code);
        QVERIFY(clickCommand(screen, FindB));
    }
    // A screen's command as its user gives it, by its button.
    void command(const QString &id, TNickName button)
    {
        auto *screen = qobject_cast<TSuperForm *>(openScreen(id));
        QVERIFY(screen);
        QVERIFY(clickCommand(screen, button));
    }
    QWidget *openScreen(const QString &id)
    {
        QWidget *screen = f.mainForm()->openProgram(id, {});
        m_screen = screen;
        if (!screen)
            qWarning().noquote() << id << "did not open:"
                                 << (f.messages().count() ? f.messages().last().text : QString());
        return screen;
    }

private slots:
    void initTestCase()
    {
        // A user of their own: no column sizes or choices saved by earlier runs.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_registry.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        o.today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        // The demo's staff login (이수진, 전산팀).
        gUSERID = u"staff"_s;
        gUSERNM = u"이수진"_s;
        gUserClass = u"사원"_s;
        gDPTCDE = u"104"_s;
        gAgencyEmployee.clear();
        gLVLCDE.clear();
        QVERIFY(m_services.isListening());
        m_services.on(
            "GET", "/apijuso/jusoApi.asp",
            FakeHttpService::Answer::text(
                R"j({"status":"정상","result":[{"zipcde":"04524","rAddr":"서울특별시 중구 세종대로 110 (태평로1가) (서울시청)","jAddr":"서울특별시 중구 태평로1가 31"},{"zipcde":"03172","rAddr":"서울특별시 종로구 세종대로 209 (세종로) (정부서울청사)","jAddr":"서울특별시 종로구 세종로 77-6"}]})j",
                "application/json; charset=utf-8"));
        m_services.on("GET", "/tracking/trackingOld.asp",
                      FakeHttpService::Answer::text("<html><body><p>배송조회</p></body></html>",
                                                    "text/html; charset=utf-8"));
        gFIXIP2 = m_services.url(u"/apijuso/jusoApi.asp"_s).toString() + u"?keyword="_s;
        platform::InstallationConfig::instance().setValue(u"Tracking/FallbackPageUrl"_s,
                                                          m_services.url().toString());
        const QSize size = QGuiApplication::primaryScreen()->size();
        m_size = u"%1x%2"_s.arg(size.width()).arg(size.height());
        f.mainForm()->showMaximized();
        QTRY_COMPARE(f.mainForm()->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    }
    void init()
    {
        // The user is back in the main form (a window of the row before may have had the focus).
        f.mainForm()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainForm()));
    }
    void cleanup() { f.closeScreens(); }

    void menuScreen_data()
    {
        QTest::addColumn<QString>("id");
        QVERIFY(TestDatabase::exec(u"SET SESSION group_concat_max_len = 65536"_s));
        const QStringList ids =
            TestDatabase::scalar(u"SELECT GROUP_CONCAT(PROIDD ORDER BY DISSER SEPARATOR ',') FROM J130 "
                                 u"WHERE PROIDD <> 'GRP' AND USEGBN = 'Y'"_s)
                .split(u',', Qt::SkipEmptyParts);
        QVERIFY(!ids.isEmpty());
        for (const QString &id : ids)
            QTest::newRow(qPrintable(id)) << id;
    }
    void menuScreen()
    {
        QFETCH(QString, id);
        QWidget *screen = f.mainForm()->openProgram(id, {});
        QVERIFY2(screen, qPrintable(f.messages().count() == 0 ? QString() : f.messages().last().text));
        // The search as the user starts it: the bar's 조회, or the screen's own button.
        if (auto *form = qobject_cast<TSuperForm *>(screen); form && commandOffered(form, FindB))
            QVERIFY(clickCommand(form, FindB));
        else if (auto *links = qobject_cast<TfLI0001 *>(screen))
            QTest::mouseClick(links->cxButton1, Qt::LeftButton);
        verifyShown(shownWindow(screen), id);
    }

    void storedValues_data();
    void storedValues();
    void generationWithFaults();
    void dialog_data();
    void dialog();
};

static const QList<DialogRow> &dialogRows();

void tst_ScreenLayout::storedValues_data()
{
    // The demo data's longest order numbers, names and dates, shown as the screens show them.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("waybill"); // tracked; empty: the screen searched
    const auto longest = [](const QString &column) {
        return TestDatabase::scalar(u"SELECT DUNCDE FROM L111 WHERE "_s + column +
                                    u" <> '' ORDER BY CHAR_LENGTH("_s + column + u") DESC, DUNCDE LIMIT 1"_s);
    };
    for (const QString &column : {u"ORDCDE"_s, u"MEMNME"_s, u"SNDNME"_s, u"ITMLST"_s})
        QTest::newRow(qPrintable(u"LI5126 longest "_s + column)) << u"LI5126"_s << longest(column);
    QTest::newRow("LI5135 the last days") << u"LI5135"_s << QString();
}

void tst_ScreenLayout::storedValues()
{
    QFETCH(QString, id);
    QFETCH(QString, waybill);
    if (!waybill.isEmpty()) {
        QVERIFY(track(waybill));
        QTRY_VERIFY(!qobject_cast<QLineEdit *>(field(u"ORDCDE_MR"_s))->text().isEmpty() ||
                    !qobject_cast<QLineEdit *>(field(u"MEMNME_MR"_s))->text().isEmpty());
    } else {
        command(id, FindB);
    }
    verifyShown(shownWindow(m_screen),
                id + u"_stored_"_s + QString::fromLatin1(QTest::currentDataTag()).section(u' ', -1));
}

void tst_ScreenLayout::generationWithFaults()
{
    // Each row's faults show whole in their column, which the layout check
    // leaves alone (texts of words).
    const auto services = qScopeGuard([] { generation::resetAddressServices(); });
    TktGrid *rows = loadOrders();
    QVERIFY(rows);
    QCOMPARE(rows->RecordCount(), 6);
    const int col = generation::ResultGridLayout::ErrorColumn;
    QCOMPARE(rows->GetCellOfTextArray(col, 2).toString(), u"중복송장 에러(2,3)"_s);
    QCOMPARE(rows->GetCellOfTextArray(col, 0).toString(),
             u"수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능)"_s);
    const int margin = 2 * (rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1);
    for (int r = 0; r < rows->RecordCount(); ++r) {
        const QString fault = rows->GetCellOfTextArray(col, r).toString();
        QVERIFY2(rows->fontMetrics().horizontalAdvance(fault) + margin <= rows->columnWidth(col),
                 qPrintable(fault));
    }
    verifyShown(shownWindow(m_screen), u"LB5101_faults"_s);
}

void tst_ScreenLayout::dialog_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < dialogRows().size(); ++i)
        QTest::newRow(dialogRows().at(i).name) << i;
}

void tst_ScreenLayout::dialog()
{
    QFETCH(int, row);
    std::optional<Seen> seen;
    const DialogRow &r = dialogRows().at(row);
    const framework::MessageDlgAnswerer spy =
        r.realMessages ? framework::setMessageDlgAnswerer({}) : framework::MessageDlgAnswerer();
    const auto answered = qScopeGuard([&] {
        if (r.realMessages)
            framework::setMessageDlgAnswerer(spy);
    });
    const std::unique_ptr<QTimer> watch =
        lookAtNext(seen, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u'/'), r);
    r.open(*this);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY2(seen, "the window did not open");
    QVERIFY2(seen->faults.isEmpty(), qPrintable(seen->what + u'\n' + seen->faults.join(u'\n')));
}

static const QList<DialogRow> &dialogRows()
{
    static const QList<DialogRow> rows = {
        {"code search at the right edge", [](tst_ScreenLayout &t) { t.popup(u"LE5127"_s, u"WIPGBN_SA"_s); }},
        {"calendar", [](tst_ScreenLayout &t) { t.popup(u"LE5127"_s, u"ADDDA1_SA"_s); }},
        {"zip-code search",
         [](tst_ScreenLayout &t) {
             QTest::mouseClick(t.fixture().mainForm()->findChild<QToolButton *>(u"tb_postfind"_s),
                               Qt::LeftButton);
         },
         searchAddress},
        {"LE5401 new post",
         [](tst_ScreenLayout &t) {
             QWidget *board = t.openScreen(u"LE5401"_s);
             QVERIFY(board);
             QVERIFY(focusByTab(board->findChild<TktGrid *>(u"grd4"_s)));
             press(Qt::Key_F3); // the bar shows no button for it
         }},
        {"LE5401 post",
         [](tst_ScreenLayout &t) {
             auto *board = t.openScreen(u"LE5401"_s);
             QVERIFY(board);
             auto *list = board->findChild<TktGrid *>(u"grd4"_s);
             QTRY_VERIFY(list->RecordCount() > 0);
             doubleClickRow(list, 0);
         }},
        {"LI5126 tracked numbers",
         [](tst_ScreenLayout &t) {
             QWidget *number = t.track(u"9000-0000-0012"_s);
             QVERIFY(number);
             QTest::mouseDClick(number, Qt::LeftButton);
         }},
        {"LI5126 items",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.track(u"9000-0000-0012"_s));
             QTest::mouseDClick(t.field(u"ITMLST_1_MR"_s), Qt::LeftButton);
         }},
        {"LI5126 address change",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.track(u"9000-0000-0012"_s));
             t.click(u"cxButton1"_s);
         },
         searchAddress},
        {"LI5126 C/S kinds",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.track(u"9000-0000-0012"_s));
             TktGrid *records = t.newRow(u"grd1"_s);
             QVERIFY(records);
             typeInField(records, u"CUSRMK"_s, records->CurrentDataRow(), u"문의"_s);
             typeInField(records, u"CSSCDE"_s, records->CurrentDataRow(), u"파손"_s);
         }},
        {"LE5227 scans", [](tst_ScreenLayout &t) { t.command(u"LE5227"_s, Nick1B); }},
        {"LE5227 printing", [](tst_ScreenLayout &t) { t.command(u"LE5227"_s, Nick2B); }},
        {"LE5227 batch", [](tst_ScreenLayout &t) { t.command(u"LE5227"_s, Nick3B); }},
        {"LE5114 scans",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.openScreen(u"LE5114"_s));
             QVERIFY(focusByTab(t.field(u"ComboBox1"_s)));
             press(Qt::Key_End); // the last kind, which needs no employee
             t.click(u"BitBtn1"_s);
         }},
        {"GE5114 scans",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.openScreen(u"GE5114"_s));
             t.click(u"BitBtn1"_s);
         }},
        {"LE5138 recent receivers",
         [](tst_ScreenLayout &t) {
             const QStringList receiver =
                 TestDatabase::scalar(u"SELECT CONCAT(CUSCDE, '|', MODTEL) FROM L111 WHERE PIKCHK = '1' "
                                      u"AND MODTEL <> '' AND ADDDAT > DATE_FORMAT(NOW() - INTERVAL 20 DAY, "
                                      u"'%Y%m%d') ORDER BY ADDDAT DESC LIMIT 1"_s)
                     .split(u'|');
             QCOMPARE(receiver.size(), 2);
             QVERIFY(t.openScreen(u"LE5138"_s));
             t.type(u"SABUNN_SA"_s, TestDatabase::scalar(u"SELECT MIN(SABUNN) FROM L101 WHERE DPTCDE "
                                                         u"IN ('601', '401') AND ENDDAT = ''"_s));
             t.command(u"LE5138"_s, NewB);
             auto *usual = t.field(u"RG_GUBUN"_s)->findChild<QRadioButton *>(); // 일반
             QVERIFY(usual);
             QTest::mouseClick(usual, Qt::LeftButton);
             t.type(u"CUSCDE_MR"_s, receiver.at(0));
             t.type(u"MODTEL_MR"_s, receiver.at(1));
         }},
        {"LE5020 box prices",
         [](tst_ScreenLayout &t) {
             t.customer(u"LE5020"_s, u"PX00002"_s);
             t.click(u"cxButton3"_s);
         }},
        {"LE5020 commissions",
         [](tst_ScreenLayout &t) {
             t.customer(u"LE5020"_s, u"PX00002"_s);
             t.click(u"btnCommission"_s);
         }},
        {"LE1118 new layout",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.openScreen(u"LE1118"_s));
             t.type(u"CUSCDE_SA"_s, u"PX00002"_s);
             t.click(u"BitBtn1"_s);
         }},
        {"LI6136 upload", [](tst_ScreenLayout &t) { t.command(u"LI6136"_s, Nick1B); }},
        {"TE5001 encoder",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.openScreen(u"TE5001"_s));
             t.click(u"cxButton1"_s);
         }},
        {"LB1070 calendar", [](tst_ScreenLayout &t) { t.command(u"LB1070"_s, Nick2B); }},
        {"LI5117 day",
         [](tst_ScreenLayout &t) {
             t.customer(u"LI5117"_s, u"PX00001"_s);
             auto *days = qobject_cast<TktGrid *>(t.field(u"grd"_s));
             QVERIFY(days);
             QVERIFY2(days->RecordCount() > 1, "no day of the statement");
             doubleClickRow(days, 1);
         }},
        {"SMS",
         [](tst_ScreenLayout &t) {
             QTest::mouseClick(t.fixture().mainForm()->findChild<QToolButton *>(u"tb_sms"_s), Qt::LeftButton);
         }},
        {"LI5126 SMS",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.track(u"9000-0000-0012"_s));
             QWidget *telephone = t.field(u"OWNTEL_MR"_s);
             tst_ScreenLayout::chooseFromMenu(telephone, telephone->rect().center(), u"SMS 발송"_s);
         }},
        {"LB5101 range",
         [](tst_ScreenLayout &t) {
             TktGrid *rows = t.loadOrders();
             QVERIFY(rows);
             QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                               rows->visualRect(rows->currentIndex()).center());
             tst_ScreenLayout::chooseFromMenu(rows->viewport(),
                                              rows->visualRect(rows->currentIndex()).center(), u"선택삭제"_s);
         }},
        {.name = "message",
         .open = [](tst_ScreenLayout &t) { t.command(u"LB1070"_s, Nick1B); }, // 실행 without a year
         .realMessages = true},
        // The windows of the program's start, as it opens them.
        // The demo's staff logs in as the session set up above, so that the lock opens again.
        {.name = "login",
         .open =
             [](tst_ScreenLayout &t) {
                 LoginFixture::resetRegistry();
                 QVERIFY(t.fixture().mainForm()->runLogin(LoginFixture::defaultCommandLine()));
                 QVERIFY(!gPASSWDHash.isEmpty());
             },
         .leave =
             [](QWidget *window) {
                 auto *login = qobject_cast<TfLogin *>(window);
                 LoginFixture::typeLogin(login, u"staff"_s, LoginFixture::kDemoPassword);
                 LoginFixture::click(login->btLogin);
                 if (login->isVisible()) {
                     login->reject();
                     QFAIL("the login did not pass");
                 }
             }},
        {.name = "notice at the start of a session",
         .open = [](tst_ScreenLayout &t) { t.fixture().mainForm()->startSession(); }},
        {.name = "lock after the idle time",
         .open =
             [](tst_ScreenLayout &t) {
                 QVERIFY2(!gPASSWDHash.isEmpty(), "no login: the lock would not open again");
                 platform::InstallationConfig::instance().setValue(u"MainForm/IdleLockSeconds"_s, u"1"_s);
                 if (!t.fixture().mainForm()->BizTimer)
                     t.fixture().mainForm()->startSession();
             },
         .window = "TfPasswdForm",
         .leave =
             [](QWidget *lock) {
                 platform::InstallationConfig::instance().setValue(u"MainForm/IdleLockSeconds"_s, QString());
                 auto *form = qobject_cast<TfPasswdForm *>(lock);
                 typeText(form->PASSWD_1, LoginFixture::kDemoPassword);
                 QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
                 if (form->isVisible()) {
                     form->done(mrCancel); // the run goes on, not held by a session left locked
                     QFAIL("the lock did not open the session again");
                 }
             }},
        {"code search in a grid",
         [](tst_ScreenLayout &t) {
             QVERIFY(t.openScreen(u"LE4999"_s));
             TktGrid *lines = t.newRow(u"grd"_s);
             QVERIFY(lines);
             focusCell(lines, lines->FindCi(u"CUSCDE"_s), lines->CurrentDataRow());
             press(Qt::Key_F1);
         }},
    };
    return rows;
}

QTEST_MAIN(tst_ScreenLayout)
#include "tst_screenlayout.moc"
