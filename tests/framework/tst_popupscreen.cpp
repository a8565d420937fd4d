// The popups from a screen, end to end on the test database: code searches
// on a code edit and a grid code column (typed searches, choosing, unknown
// codes), the multi-column search, the calendar on a date edit and a date
// column, and the grid's keys, editors, display, title-click sorting and copy.

#include "framework/grid/gridmodel.h"
#include "framework/popups/lib_editpopup.h"
#include "framework/popups/lib_gridpopup_xe.h"
#include "framework/popups/tcalendar1.h"
#include "framework/popups/tfpopcalendar.h"
#include "framework/popups/tfpopcustom_xe.h"
#include "framework/popups/tfpopdefault_xe.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/framework/tfts9030.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

TfPopDefault_xe *codePopup(QWidget *w)
{
    auto *p = qobject_cast<TfPopDefault_xe *>(w);
    Q_ASSERT(p);
    return p;
}

// The name column's texts of the rows a popup shows.
QStringList names(framework::popups::PopupForm *p)
{
    QStringList out;
    for (int r = 0; r < p->resultCount(); ++r)
        out << p->grd->GetCellOfTextArray(2, r).toString();
    return out;
}

void clickTitle(TktGrid *grid, int section)
{
    QHeaderView *header = grid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class tst_PopupScreen : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup() { f.closeScreens(); }

    void codeEditSearchAndChoice();
    void callsWithoutTheirControlAreLogged_data();
    void callsWithoutTheirControlAreLogged();
    void codeEditKeysAndRefusal();
    void multiColumnSearch();
    void dateEditCalendar();
    void gridCodeColumn();
    void gridDateColumn();
    void gridEditorsKeysAndDisplay();
    void listSortAndCopy();
};

// A popup asked for without the edit or grid it serves is a programmer
// error: logged as a failed check in every build, and nothing opens.
void tst_PopupScreen::callsWithoutTheirControlAreLogged_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("condition");
    QTest::newRow("code search of no edit") << u"edit default"_s << u"edit && returnControl"_s;
    QTest::newRow("multi-column search of no edit") << u"edit custom"_s << u"edit"_s;
    QTest::newRow("calendar of no edit") << u"edit calendar"_s << u"edit"_s;
    QTest::newRow("code search of no grid") << u"grid default"_s << u"grid"_s;
    QTest::newRow("multi-column search of no grid") << u"grid custom"_s << u"grid"_s;
    QTest::newRow("calendar of no grid") << u"grid calendar"_s << u"grid"_s;
}

void tst_PopupScreen::callsWithoutTheirControlAreLogged()
{
    QFETCH(QString, call);
    QFETCH(QString, condition);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^check failed: "_s +
                                                           QRegularExpression::escape(condition) + u" "_s));
    const QString query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s;
    QString name, code, text;
    QVariantList values, fields;
    bool answer = false;
    const int opened = f.popups().opened();
    if (call == u"edit default"_s)
        gf_EditPopupDefault(fKDM->db, query, nullptr, u"택배사"_s, nullptr);
    else if (call == u"edit custom"_s)
        gf_EditPopupCustom(fKDM->db, query, nullptr, u"택배사"_s);
    else if (call == u"edit calendar"_s)
        answer = framework::popups::popupCalendarForEdit(nullptr);
    else if (call == u"grid default"_s)
        answer = gf_GridPopupDefault(fKDM->db, query, nullptr, u"택배사"_s, name, code);
    else if (call == u"grid custom"_s)
        answer = gf_GridPopupCustom(fKDM->db, query, nullptr, u"택배사"_s, values, fields);
    else
        answer = framework::popups::popupCalendarForCell(nullptr, text);
    QVERIFY(!answer);
    QCOMPARE(f.popups().opened(), opened);
}

void tst_PopupScreen::codeEditSearchAndChoice()
{
    auto *s = f.open<TfTS9030>();
    QVERIFY(focusByTab(s->TAKCDE_SA));
    QString title;
    QStringList shown, narrowed;
    f.popups().next([&](QWidget *w) {
        TfPopDefault_xe *p = codePopup(w);
        title = p->windowTitle();
        QCOMPARE(p->searchOption(), 1); // by name
        QCOMPARE(p->grd->CurrentDataRow(), 1);
        shown = names(p);
        QVERIFY(p->grd->hasFocus());
        press(Qt::Key_Escape); // back into the search box
        QVERIFY(p->CDENME_SA->hasFocus());
        typeText(p->CDENME_SA, u"cj"_s); // typed in upper case
        QCOMPARE(p->CDENME_SA->text(), u"CJ"_s);
        press(Qt::Key_Return);
        narrowed = names(p);
        QVERIFY(p->grd->hasFocus());
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    QCOMPARE(f.popups().opened(), 1);
    QCOMPARE(title, u"J104-C-025"_s);
    QCOMPARE(shown.size(), 17);                     // couriers, branch classes and terminal points
    QCOMPARE(shown.first(), u"한진택배(직계약)"_s); // ordered by code: 01 first
    QCOMPARE(narrowed, (QStringList{u"CJ택배"_s, u"CJ택배(기업)"_s}));
    QCOMPARE(s->TAKCDE_SA->text(), u"05"_s);
    QCOMPARE(s->TAKNME_SA->text(), u"CJ택배(기업)"_s);
    QVERIFY(s->TAKCDE_SA->hasFocus());

    // Opened again on a filled code: its row is current; by code, codes that begin with the text.
    int current = 0;
    QStringList byCode;
    f.popups().next([&](QWidget *w) {
        TfPopDefault_xe *p = codePopup(w);
        current = p->grd->CurrentDataRow();
        QVERIFY(clickButton(p->findChild<QRadioButton *>())); // 코드로
        QCOMPARE(p->searchOption(), 0);
        p->CDENME_SA->setFocus();
        p->CDENME_SA->setText(u"1"_s);
        press(Qt::Key_Return);
        byCode = names(p);
        QVERIFY(clickButton(p->search_AB));
    });
    press(Qt::Key_F1);
    QCOMPARE(current, 5);
    QCOMPARE(byCode, (QStringList{u"자체배송"_s, u"한진택배(B2C)"_s}));
    QCOMPARE(s->TAKCDE_SA->text(), u"10"_s);
    QCOMPARE(s->TAKNME_SA->text(), u"자체배송"_s);

    // A quote is searched for as typed; nothing found, and choosing then clears the name.
    f.popups().next([&](QWidget *w) {
        TfPopDefault_xe *p = codePopup(w);
        p->CDENME_SA->setFocus();
        p->CDENME_SA->setText(u"X' OR '1'='1"_s);
        press(Qt::Key_Return);
        QCOMPARE(p->resultCount(), 0);
        QVERIFY(clickButton(p->search_AB));
    });
    press(Qt::Key_F1);
    QCOMPARE(s->TAKCDE_SA->text(), u"10"_s);
    QVERIFY(s->TAKNME_SA->text().isEmpty());
    QCOMPARE(f.messages().count(), 0);
}

void tst_PopupScreen::codeEditKeysAndRefusal()
{
    auto *s = f.open<TfTS9030>();
    QVERIFY(focusByTab(s->TAKCDE_SA));
    s->TAKCDE_SA->setText(u"04"_s);
    // Esc in the search box, F9 and the cancel button leave the code as it was.
    f.popups().next([](QWidget *w) {
        codePopup(w)->CDENME_SA->setFocus();
        press(Qt::Key_Escape);
    });
    f.popups().next([](QWidget *) { press(Qt::Key_F9); });
    f.popups().next([](QWidget *w) { QVERIFY(clickButton(codePopup(w)->edt_Exit)); });
    // Clicking outside (another window becomes active) cancels too.
    bool closedByLeaving = false;
    f.popups().next([&](QWidget *w) {
        QApplication::setActiveWindow(f.mainForm());
        closedByLeaving = !w->isVisible();
    });
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_F1);
    QVERIFY(closedByLeaving);
    QCOMPARE(f.popups().opened(), 4);
    QCOMPARE(f.popups().unused(), 0);
    QCOMPARE(s->TAKCDE_SA->text(), u"04"_s);

    // A double click chooses.
    f.popups().next([](QWidget *w) {
        TfPopDefault_xe *p = codePopup(w);
        const QRect cell = p->grd->visualRect(p->grd->model()->index(2, 2));
        // A user's double click begins with a press.
        QTest::mouseClick(p->grd->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(p->grd->viewport(), Qt::LeftButton, {}, cell.center());
    });
    press(Qt::Key_F1);
    QCOMPARE(s->TAKCDE_SA->text(), u"03"_s);
    QCOMPARE(s->TAKNME_SA->text(), u"CJ택배"_s);

    // A typed code that does not exist is cleared with its name, and the focus stays.
    s->TAKCDE_SA->selectAll();
    typeText(s->TAKCDE_SA, u"99"_s);
    press(Qt::Key_Tab);
    QVERIFY(s->TAKCDE_SA->hasFocus());
    QVERIFY(s->TAKCDE_SA->text().isEmpty());
    QVERIFY(s->TAKNME_SA->text().isEmpty());
    typeText(s->TAKCDE_SA, u"02"_s);
    press(Qt::Key_Tab);
    QCOMPARE(s->TAKNME_SA->text(), u"우체국택배"_s);
}

void tst_PopupScreen::multiColumnSearch()
{
    auto *s = f.open<TfTS9030>();
    QVERIFY(focusByTab(s->WIPGBN_SA));
    int columns = 0;
    f.popups().next([&](QWidget *w) {
        auto *p = qobject_cast<TfPopCustom_xe *>(w);
        QVERIFY(p);
        QCOMPARE(p->Tag(), 3);
        QCOMPARE(p->resultCount(), 3);
        columns = p->grd->ColCount();
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    QCOMPARE(columns, 4);
    QCOMPARE(f.popups().lastTitle(), u"J104-C-010"_s);
    QCOMPARE(s->WIPGBN_SA->text(), u"2"_s);
    QCOMPARE(s->WIPNME_SA->text(), u"착불"_s);
    QCOMPARE(s->WIPRMK_SA->text(), u"운임구분"_s);
}

void tst_PopupScreen::dateEditCalendar()
{
    auto *s = f.open<TfTS9030>();
    QVERIFY(focusByTab(s->BASDAT_SA));
    // An empty edit opens on today.
    QDate opened;
    f.popups().next([&](QWidget *w) {
        auto *p = qobject_cast<TfPopCalendar *>(w);
        QVERIFY(p);
        opened = p->MSCal->CalendarDate();
        press(Qt::Key_Escape);
    });
    press(Qt::Key_F1);
    QCOMPARE(opened, QDate::currentDate());
    QVERIFY(s->BASDAT_SA->valueText().isEmpty());

    typeText(s->BASDAT_SA, u"20240131"_s);
    QCOMPARE(s->BASDAT_SA->displayText(), u"2024-01-31"_s);
    f.popups().next([&](QWidget *w) {
        auto *p = qobject_cast<TfPopCalendar *>(w);
        opened = p->MSCal->CalendarDate();
        press(Qt::Key_Right);                  // the last day: on to February's
        press(Qt::Key_Right, Qt::AltModifier); // and a month on
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    QCOMPARE(opened, QDate(2024, 1, 31));
    QCOMPARE(s->BASDAT_SA->valueText(), u"20240329"_s);
    QCOMPARE(s->BASDAT_SA->displayText(), u"2024-03-29"_s);
    QVERIFY(s->BASDAT_SA->hasFocus());
}

void tst_PopupScreen::gridCodeColumn()
{
    auto *s = f.open<TfTS9030>();
    TktGrid *g = s->grd;
    QVERIFY(focusByTab(g));
    g->goCell(1, 1);
    QString searched;
    int current = 0;
    f.popups().next([&](QWidget *w) {
        TfPopDefault_xe *p = codePopup(w);
        searched = p->CDENME_SA->text(); // the name beside the code
        current = p->grd->CurrentDataRow();
        typeText(p->CDENME_SA, QString());
        p->CDENME_SA->setFocus();
        p->CDENME_SA->setText(u"착"_s);
        press(Qt::Key_Return);
        QCOMPARE(p->resultCount(), 1);
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    QCOMPARE(f.popups().lastTitle(), u"J104-C-010"_s);
    QCOMPARE(searched, u"선불"_s);
    QCOMPARE(current, 1);
    QCOMPARE(g->Cell(2, 1), u"2"_s);
    QCOMPARE(g->Cell(3, 1), u"착불"_s);
    QCOMPARE(g->GetCellOfTextArray(1, 0).toString(), u"2"_s);
    QCOMPARE(g->GetCellOfTextArray(2, 0).toString(), u"착불"_s);
    QCOMPARE(g->GetCurStateMode(), smEdit);
    QVERIFY(g->hasFocus() || g->isAncestorOf(QApplication::focusWidget()));

    // A typed code that is not in the query is cleared with its name when the cell is left.
    g->goCell(1, 2);
    QTRY_VERIFY(QApplication::focusWidget() && g->isAncestorOf(QApplication::focusWidget()));
    typeText(QApplication::focusWidget(), u"9"_s);
    press(Qt::Key_Return);
    QVERIFY(g->Cell(2, 2).isEmpty());
    QVERIFY(g->Cell(3, 2).isEmpty());

    // F1 on a column without popup opens nothing.
    g->goCell(4, 1);
    const int before = f.popups().opened();
    press(Qt::Key_F1);
    QCOMPARE(f.popups().opened(), before);
}

void tst_PopupScreen::gridDateColumn()
{
    auto *s = f.open<TfTS9030>();
    TktGrid *g = s->grd;
    QVERIFY(focusByTab(g));
    QDate opened;
    const auto nextDay = [&](QWidget *w) {
        auto *p = qobject_cast<TfPopCalendar *>(w);
        QVERIFY(p);
        opened = p->MSCal->CalendarDate();
        press(Qt::Key_Right);
        press(Qt::Key_Return);
    };
    // Dashes stay dashes, eight digits stay eight digits.
    g->goCell(3, 1);
    f.popups().next(nextDay);
    press(Qt::Key_F1);
    QCOMPARE(opened, QDate(2024, 3, 5));
    QCOMPARE(g->Cell(4, 1), u"2024-03-06"_s);
    QCOMPARE(g->GetCellOfTextArray(3, 0).toString(), u"20240306"_s);

    g->goCell(3, 2);
    f.popups().next(nextDay);
    press(Qt::Key_F1);
    QCOMPARE(opened, QDate(2024, 1, 31));
    QCOMPARE(g->Cell(4, 2), u"20240229"_s);
}

void tst_PopupScreen::gridEditorsKeysAndDisplay()
{
    auto *s = f.open<TfTS9030>();
    TktGrid *g = s->grd;
    QVERIFY(focusByTab(g));
    // Numbers shown in their picture; the text array keeps the number.
    const QModelIndex amount = g->model()->index(0, 4);
    QCOMPARE(amount.data().toString(), u"1,234,567"_s);
    QCOMPARE(g->GetCellOfTextArray(4, 0).toDouble(), 1234567.0);
    QCOMPARE(g->model()->index(1, 4).data().toString(), u"0"_s);
    QCOMPARE(Qt::Alignment(amount.data(Qt::TextAlignmentRole).value<Qt::Alignment>()),
             Qt::AlignRight | Qt::AlignVCenter);

    // The code column's editor has a button that opens the popup.
    g->goCell(3, 1);
    g->goCell(1, 1);
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())));
    QAction *button = editor->findChild<QAction *>(u"EllipsButton"_s);
    QVERIFY(button);
    QCOMPARE(editor->maxLength(), 1);
    button->trigger();
    QCOMPARE(f.popups().opened(), 1);
    QCOMPARE(f.popups().lastClass(), u"TfPopDefault_xe"_s);

    // Left in the first shown column and Right in the last editable one stay put.
    g->goCell(1, 1);
    press(Qt::Key_Left);
    QCOMPARE(g->CurrentDataCol(), 2);
    g->goCell(4, 1);
    QTRY_VERIFY(QApplication::focusWidget() != g);
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget())->validator()); // numbers only
    g->setFocus();
    press(Qt::Key_Right);
    QCOMPARE(g->CurrentDataCol(), 5);

    // Enter in the last editable column: the first one of the next row, its editor open.
    g->goCell(3, 1);
    g->goCell(4, 1);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    press(Qt::Key_Return);
    QCOMPARE(g->CurrentDataRow(), 2);
    QCOMPARE(g->CurrentDataCol(), 2);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    // Fills: the odd-row colour outside the row numbers, then what the screen answers.
    QVERIFY(!g->cellFill(1, 0));
    g->setOddColor(0xEEEEEE);
    QCOMPARE(g->cellFill(1, 1).value_or(clNone), TColor(0xEEEEEE));
    QVERIFY(!g->cellFill(0, 1));
    g->OnCellLoaded = [](QObject *, int DataCol, int DataRow, QVariant &Value) {
        if (DataCol == 4 && DataRow == 1)
            Value = TColor(0x0000FF);
    };
    QCOMPARE(g->cellFill(4, 0).value_or(clNone), TColor(0x0000FF));
}

void tst_PopupScreen::listSortAndCopy()
{
    auto *s = f.open<TfTS9030>();
    QVERIFY(pressCommand(s, FindB));
    TktGrid *l = s->lst;
    QCOMPARE(l->RecordCount(), 12);
    QClipboard *clipboard = QApplication::clipboard();

    // Sorting by amount, descending on the second click; the row numbers stay in order.
    clickTitle(l, 3);
    clickTitle(l, 3);
    QCOMPARE(l->Cell(2, 1), u"44"_s);
    QCOMPARE(l->Cell(2, 2), u"12"_s);
    QCOMPARE(l->Cell(2, 3), u"10"_s);
    QCOMPARE(l->Cell(2, 4), u"09"_s);
    QCOMPARE(l->GetCellOfTextArray(1, 0).toString(), u"44"_s);
    QCOMPARE(l->GetCellOfTextArray(3, 0).toDouble(), 4400.0);
    for (int r = 1; r <= 11; ++r) {
        QCOMPARE(l->Cell(1, r), QString::number(r));
        QCOMPARE(l->GetCellOfTextArray(0, r - 1).toInt(), r);
    }
    // By name, ascending.
    clickTitle(l, 2);
    QCOMPARE(l->Cell(3, 1), u"CJ택배"_s);

    // The first column never sorts: its title selects every row.
    clickTitle(l, 0);
    QCOMPARE(l->Cell(3, 1), u"CJ택배"_s);
    l->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    QStringList lines = clipboard->text().split(u'\n');
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(0), u"행번\t코드\t택배사명\t순서"_s);
    QCOMPARE(lines.at(1), u"1\t03\tCJ택배\t300"_s);

    // Two rows chosen: the titles and those two.
    l->clearSelection();
    l->setRowSelected(2, true);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      l->visualRect(l->model()->index(3, 1)).center());
    press(Qt::Key_C, Qt::ControlModifier);
    lines = clipboard->text().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1).section(u'\t', 0, 0), u"2"_s);
    QCOMPARE(lines.at(2).section(u'\t', 0, 0), u"4"_s);
}

QTEST_MAIN(tst_PopupScreen)
#include "tst_popupscreen.moc"
