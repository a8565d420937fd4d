// The popup-query mark-up: the rewrite for the popup grid, typed searches with
// the text quoted, the columns of the popup grids, and the small text routines.

#include "framework/popups/popupquery.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace framework::popups;

namespace {

// The trailing blank matters: it is kept by the rewrite and shows up as a double blank before
// whatever is appended, as the expected texts spell out.
const QString kFareQuery = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s;
const QString kAgencyQuery =
    u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE = '601' AND ENDDAT = '') "_s;

// The field name doubles as the title. Attributes not set here keep the defaults of
// TkcGridColAttr, so a test that depends on another one sets it itself.
TkcGridColAttr column(const QString &fieldName, int width)
{
    TkcGridColAttr c;
    c.FieldName = fieldName;
    c.Width = width;
    c.Title = fieldName;
    return c;
}

} // namespace

// The two data-driven tests follow the path of a popup's query: rewrite() checks how marked-up
// text becomes the opening statement and the base statement, and typedSearch() checks how that
// base takes a search condition. Whole statements are compared, so a changed blank or a changed
// letter case fails a row even where the SQL means the same.
class tst_PopupQuery : public QObject
{
    Q_OBJECT
private slots:
    void rewrite_data();
    void rewrite();
    void typedSearch_data();
    void typedSearch();
    void textRoutines();
    void popupColumns();
};

void tst_PopupQuery::rewrite_data()
{
    // Each row streams its values in the order and with the types of these columns. QFETCH and
    // QTEST in rewrite() find them by name, so a renamed column must be renamed there too.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<bool>("removeStars");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("codeColumn");
    QTest::addColumn<QString>("nameColumn");

    // An edit's popup: the limit for the first search only; typed searches ordered.
    QTest::newRow("edit popup")
        << preparePopupQuery(kFareQuery) + u"^ limit 1000 "_s << QStringList{u"WIPGBN"_s, u"WIPGBNDSC"_s}
        << false
        << u"SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM J104 WHERE JOBCDE = 'C-010'  limit 1000 "_s
        << u"SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM J104 WHERE JOBCDE = 'C-010'  ORDER BY 1 "_s
        << u"CDEKEY"_s << u"CDENME"_s;
    // A grid's default popup has no "^": ordered from the first search on.
    const QString agency =
        u"SELECT SABUNN AS SABUNN/*사번*/, KORNME AS KORNME/*사원명*/ FROM L101 WHERE (DPTCDE = "
        u"'601' AND ENDDAT = '')  ORDER BY 1 "_s;
    // With no "^" there is nothing to set apart for the first search, so one text serves as both
    // the first and the base statement.
    QTest::newRow("grid popup") << preparePopupQuery(kAgencyQuery) << QStringList{u"SABUNN"_s, u"KORNME"_s}
                                << false << agency << agency << u"SABUNN"_s << u"KORNME"_s;
    // The query has an ORDER BY, so no "ORDER BY 1" is added. The part after "^" goes into the
    // first statement only.
    QTest::newRow("own order kept")
        << u"SELECT DPTCDE[코드], DPTNME[부서명] FROM I102 ORDER BY DPTNME ^ limit 1000 "_s
        << QStringList{u"DPTCDE"_s, u"DPTNME"_s} << false
        << u"SELECT DPTCDE AS DPTCDE/*코드*/, DPTNME AS DPTNME/*부서명*/ FROM I102 ORDER BY DPTNME  limit 1000 "_s
        << u"SELECT DPTCDE AS DPTCDE/*코드*/, DPTNME AS DPTNME/*부서명*/ FROM I102 ORDER BY DPTNME "_s
        << u"DPTCDE"_s << u"DPTNME"_s;
    // A blank before the caption still names the column; a third caption is shown only.
    const QString rank =
        u"SELECT CDEKEY  AS SABGBN[코드],CDENME  AS SABNME[코드명], REMARK AS XEA_3[비고] FROM J104 "
        u"WHERE JOBCDE = 'I-010'  ORDER BY 1 "_s;
    // The blank before the caption stays in front of the added " AS", hence the two blanks after
    // CDEKEY, while the column name comes back without it. The expected text is written with
    // brackets and turned into comments on a copy, since replace() changes the string it is called
    // on.
    QTest::newRow("blank before caption, extra column")
        << u"SELECT CDEKEY [코드],CDENME [코드명], REMARK[비고] FROM J104 WHERE JOBCDE = 'I-010' "_s
        << QStringList{u"SABGBN"_s, u"SABNME"_s, u"XEA_3"_s} << false
        << QString(rank).replace(u"["_s, u"/*"_s).replace(u"]"_s, u"*/"_s)
        << QString(rank).replace(u"["_s, u"/*"_s).replace(u"]"_s, u"*/"_s) << u"CDEKEY"_s << u"CDENME"_s;
    // With removeStars set, the star before a column goes from both statements and from the code
    // and name columns. JOBNME has no star and is handled like the others.
    QTest::newRow("multi-column stars")
        << u"SELECT *CDEKEY[코드], *CDENME[코드명], *REMARK[비고], JOBNME[구분] FROM J104 WHERE JOBCDE = 'C-025' ^ limit 1000 "_s
        << QStringList{u"TAKCDE_MR"_s, u"TAKNME_MR"_s, u"REMARK_MR"_s, u"XEA_4"_s} << true
        << u"SELECT CDEKEY AS TAKCDE_MR/*코드*/, CDENME AS TAKNME_MR/*코드명*/, REMARK AS REMARK_MR/*비고*/, "
           u"JOBNME AS "
           u"XEA_4/*구분*/ FROM J104 WHERE JOBCDE = 'C-025'  limit 1000 "_s
        << u"SELECT CDEKEY AS TAKCDE_MR/*코드*/, CDENME AS TAKNME_MR/*코드명*/, REMARK AS REMARK_MR/*비고*/, "
           u"JOBNME AS "
           u"XEA_4/*구분*/ FROM J104 WHERE JOBCDE = 'C-025'  ORDER BY 1 "_s
        << u"CDEKEY"_s << u"CDENME"_s;
    // An empty alias adds no AS, and the name column is then the whole expression, MAX(CUSNME). A
    // grouped query gets no "ORDER BY 1", and without "^" both statements are the same.
    QTest::newRow("grouped, column without alias")
        << u"SELECT CUSCDE[코드], MAX(CUSNME)[거래처명] FROM J201 GROUP BY CUSCDE"_s
        << QStringList{u"CUSCDE"_s, QString()} << false
        << u"SELECT CUSCDE AS CUSCDE/*코드*/, MAX(CUSNME)/*거래처명*/ FROM J201 GROUP BY CUSCDE"_s
        << u"SELECT CUSCDE AS CUSCDE/*코드*/, MAX(CUSNME)/*거래처명*/ FROM J201 GROUP BY CUSCDE"_s
        << u"CUSCDE"_s << u"MAX(CUSNME)"_s;
}

void tst_PopupQuery::rewrite()
{
    QFETCH(QString, query);
    QFETCH(QStringList, aliases);
    QFETCH(bool, removeStars);
    // Aliases go to the columns by position: the first to the code, the second to the name.
    const PopupStatements s = rewritePopupQuery(query, aliases, removeStars);
    QTEST(s.first, "first");
    QTEST(s.base, "base");
    QTEST(s.codeColumn, "codeColumn");
    QTEST(s.nameColumn, "nameColumn");
}

void tst_PopupQuery::typedSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sql");

    // The limit is appended after preparePopupQuery, which turns the text to upper case, so it
    // stays in lower case. Typed searches start from the base statement and therefore carry no
    // limit.
    const QString fare = preparePopupQuery(kFareQuery) + u"^ limit 1000 "_s;
    // A name search matches anywhere in the name, with % on both sides. The new condition goes
    // directly after WHERE, ahead of the query's own.
    QTest::newRow("name contains") << fare << false << u"불"_s
                                   << u"SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM "
                                      u"J104 WHERE CDENME LIKE '%불%' AND  "
                                      u"JOBCDE = 'C-010'  ORDER BY 1 "_s;
    // A code search matches from the start only, so % follows the text. The condition names the
    // real column, CDEKEY, because SQL does not let WHERE refer to a select alias such as WIPGBN.
    QTest::newRow("code begins") << fare << true << u"1"_s
                                 << u"SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM "
                                    u"J104 WHERE CDEKEY LIKE '1%' AND  "
                                    u"JOBCDE = 'C-010'  ORDER BY 1 "_s;
    // The text is a value, whatever it holds.
    QTest::newRow("quoted text") << fare << false << u"X' OR '1'='1"_s
                                 << u"SELECT CDEKEY AS WIPGBN/*코드*/, CDENME AS WIPGBNDSC/*코드명*/ FROM "
                                    u"J104 WHERE CDENME LIKE '%X\\' OR "
                                    u"\\'1\\'=\\'1%' AND  JOBCDE = 'C-010'  ORDER BY 1 "_s;
    // WHERE is recognised with the parenthesis right against it. The condition lands between the
    // two and leaves the parenthesised part whole.
    QTest::newRow("parenthesised where")
        << u"SELECT SABUNN[사번], KORNME[사원명] FROM L101 WHERE(DPTCDE = '601')"_s << false << u"김"_s
        << u"SELECT SABUNN AS WIPGBN/*사번*/, KORNME AS WIPGBNDSC/*사원명*/ FROM L101 WHERE KORNME LIKE "
           u"'%김%' AND "
           u"(DPTCDE = '601') ORDER BY 1 "_s;
    // With no WHERE to extend, a new one is put in before the ORDER BY that the rewrite added.
    QTest::newRow("no where") << u"SELECT DPTCDE[코드], DPTNME[부서명] FROM I102 ^ limit 1000 "_s << false
                              << u"팀"_s
                              << u"SELECT DPTCDE AS WIPGBN/*코드*/, DPTNME AS WIPGBNDSC/*부서명*/ FROM I102  "
                                 u" WHERE DPTNME LIKE '%팀%' "
                                 u"ORDER BY 1 "_s;
    // The new WHERE must come before GROUP BY, as SQL requires that order.
    QTest::newRow("no where, grouped")
        << u"SELECT CUSCDE[코드], CUSNME[거래처명] FROM J201 GROUP BY CUSCDE, CUSNME"_s << true << u"A"_s
        << u"SELECT CUSCDE AS WIPGBN/*코드*/, CUSNME AS WIPGBNDSC/*거래처명*/ FROM J201  WHERE CUSCDE LIKE "
           u"'A%' GROUP "
           u"BY CUSCDE, CUSNME"_s;
}

void tst_PopupQuery::typedSearch()
{
    QFETCH(QString, query);
    QFETCH(bool, byCode);
    QFETCH(QString, text);
    const PopupStatements s = rewritePopupQuery(query, {u"WIPGBN"_s, u"WIPGBNDSC"_s}, false);
    QTEST(typedSearchSql(s, byCode, text), "sql");
}

void tst_PopupQuery::textRoutines()
{
    // The whole text is turned to upper case, quoted values included: "x" becomes 'X'.
    QCOMPARE(preparePopupQuery(u"select a[코드] from t where b = \"x\""_s),
             u"SELECT A[코드] FROM T WHERE B = 'X'"_s);
    QCOMPARE(gf_ReplaceChar(u"\"a\""_s, u'"', u'\''), u"'a'"_s);
    QCOMPARE(gf_ReplaceChar(u"\"\""_s, u'"', u'\''), u"\"\""_s); // two characters or less stay
    QCOMPARE(gf_CharCount(u"*A[a], *B[b], C[c]"_s, u"*"_s), 2);
    QCOMPARE(gf_CharCount(u"*A[a], *B[b], C[c]"_s, u"["_s), 3);
    QCOMPARE(gf_BracketCaptions(kFareQuery), (QStringList{u"코드"_s, u"코드명"_s}));
    QCOMPARE(gf_BracketCaptions(u"no captions"_s), QStringList());
    QCOMPARE(gf_ListItem(u"A,B,C"_s, 1), u"B"_s);
    // Items count from 0, and an index past the end gives the last item rather than an empty text.
    QCOMPARE(gf_ListItem(u"A,B,C"_s, 7), u"C"_s);
}

void tst_PopupQuery::popupColumns()
{
    TkcGridColAttrs caller;
    caller.add(column(u"ROWNUM"_s, 30));
    caller.add(column(u"SABGBN"_s, 60));  // narrow: the popup widens it
    caller.add(column(u"SABNME"_s, 150)); // wide: kept
    // A reference to the caller's own name column. The alignment and query set through it show
    // below what the popup's columns take over and what they drop.
    TkcGridColAttr &name = *caller.itemAt(2);
    name.Align = alRight;
    name.Query = u"select 1"_s;

    // The 2 is a position counted from 1: the code column is SABGBN and the name column is the one
    // after it. Three captions give four columns, as a row number column is put in front.
    const TkcGridColAttrs d = defaultPopupColumns(caller, 2, {u"코드"_s, u"코드명"_s, u"비고"_s});
    QCOMPARE(d.count(), 4);
    QCOMPARE(d.itemAt(0)->Title, u"행번"_s);
    QCOMPARE(d.itemAt(0)->Width, 45); // a list's first column is 5 pixels wider
    QCOMPARE(d.itemAt(0)->InputType, itAutoRowCount);
    QCOMPARE(d.itemAt(1)->Width, 80);
    QCOMPARE(d.itemAt(2)->Width, 150);
    QVERIFY(d.itemAt(2)->ReadOnly);
    QVERIFY(d.itemAt(2)->Query.isEmpty());
    // The third caption has no column of the caller's behind it, so its field name is made from
    // its position, 3.
    QCOMPARE(d.itemAt(3)->FieldName, u"XEA_3"_s);
    QCOMPARE(d.itemAt(3)->Width, 120);
    QCOMPARE(d.itemAt(3)->Align, alRight); // the rest from the name column
    // The row number column is left out, so the aliases line up with the query's columns.
    QCOMPARE(popupAliases(d), (QStringList{u"SABGBN"_s, u"SABNME"_s, u"XEA_3"_s}));

    // Positions 1 to 3 count from 1 and take in all the caller's columns, ROWNUM too. The fourth
    // caption is left over and becomes XEA_4.
    const TkcGridColAttrs c = customPopupColumns(caller, 1, 3, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    QCOMPARE(popupAliases(c), (QStringList{u"ROWNUM"_s, u"SABGBN"_s, u"SABNME"_s, u"XEA_4"_s}));
    QCOMPARE(c.itemAt(2)->Width, 60); // copied unchanged
    // Unlike the default popup's extra column, this one does not take its alignment from the name
    // column, which is still alRight.
    QCOMPARE(c.itemAt(4)->Align, alLeft);

    const TkcGridColAttr opener = openerColumn(u"코드"_s, 70, u"WIPGBN"_s);
    QVERIFY(opener.ReadOnly && opener.Visible);
    QCOMPARE(opener.InputType, itNone);
    QCOMPARE(opener.TransactionType, ttNone);
}

// Runs without an application object, so the routines tested here must not come to need widgets or
// an event loop.
QTEST_APPLESS_MAIN(tst_PopupQuery)
#include "tst_popupquery.moc"
