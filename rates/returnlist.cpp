/*
 * Builds the grid columns and the SQL of a waybill list from one catalogue that pairs a field's
 * name, caption and layout with its select expression. A caller names the fields it wants in
 * order; gridColumns turns them into columns, while sql and pageSql turn them into a select list
 * and hand it, with the joins kept here, to rates::detaillist. The statement passed in brings the
 * conditions and says which fields are masked. The three share no state beyond constant tables, so
 * they may be called in any order.
 */
#include "returnlist.h"

#include "framework/lists/masking.h"
#include "platform/check.h"

using namespace Qt::StringLiterals;

namespace rates::returnlist {

namespace {

using rates::detaillist::Field;

// Expressions may use the aliases joined in kJoins (C, D, F, G, J) and also A, B and K, which
// kJoins doesn't define and the statement from rates::detaillist has to supply. An expression with
// a new alias needs its join as well. A subquery used as a column must yield at most one row,
// hence the MIN and the LIMIT 1. Computed amounts: a B.ITMAMT of 0 shows K.CUSDAN instead, and an
// OWNZIP of '69012' gives an AIRAMT of 1000, other prefixes 0.
const QList<Field> &fields()
{
    static const QList<Field> list = {
        {u"COLCNT", u"행번", u"0", 40},
        {u"CUSNME", u"거래처", u"K.CUSNME", 100, alLeft},
        {u"DUNCDE", u"송장번호", u"A.DUNCDE", 100},
        {u"DUNGBN", u"송장구분", u"B.HANCDE", 60},
        {u"ADMCHH", u"차수정보", u"B.ADMCHH", 40, alCenter, true},
        {u"ADDDAT", u"접수일자", u"A.ADDDAT", 80},
        {u"YEADAT", u"접수일자", u"A.YEADAT", 80},
        {u"JNGCDE", u"최종스캔", u"G.JNGCDE", 70, alLeft},
        {u"SCNJIS", u"스캔대리점", u"G.POSTSA", 90, alLeft},
        {u"WIPGBN", u"운임구분", u"C.CDENME", 60},
        {u"ORDCDE", u"주문번호", u"B.ORDCDE", 100, alLeft},
        {u"SNDNME", u"송화인", u"B.SNDNME", 100, alLeft},
        {u"MEMNME", u"수화인", u"B.MEMNME", 100, alLeft},
        {u"OWNTEL", u"전화번호", u"B.OWNTEL", 110, alLeft},
        {u"MODTEL", u"휴대폰", u"B.MODTEL", 110, alLeft},
        {u"OWNADD", u"수화인 주소", u"B.OWNADD", 200, alLeft},
        {u"SNDTEL", u"전화번호", u"B.SNDTEL", 110, alLeft},
        {u"SNDMOD", u"휴대폰", u"B.SNDMOD", 110, alLeft},
        {u"SNDADD", u"송화인 주소", u"B.SNDADD", 200, alLeft},
        {u"CUSDAE", u"집하대리점", u"K.GIPSAB", 90, alLeft},
        {u"GIPDAT", u"집하일자", u"B.GIPDAT", 80},
        {u"GIPJIS", u"집하점", u"A.GIPDAE", 90, alLeft},
        {u"GIPSAW", u"집하사원", u"A.GIPSAB", 90, alLeft},
        {u"BAEJIS", u"배송점", u"A.SABUNN", 90, alLeft},
        {u"DATETM", u"배달일시", u"B.DATETM", 110},
        {u"REVMAN", u"인수자", u"B.REVMAN", 80},
        {u"MIIGBNDSC", u"미배달사유", u"F.CDENME", 100, alLeft},
        {u"MIGGBNDSC", u"미집하사유", u"J.CDENME", 100, alLeft},
        // One linked waybill, so that a waybill listed once stays one row.
        {u"CHNCDE", u"연결송장", u"(SELECT MIN(H.DUNCDE) FROM L111 H WHERE H.NEWCDE = B.DUNCDE)", 100},
        {u"SOOYOO", u"소요일수", u"A.SOOYOO", 60, alRight, false, true},
        {u"SACSABDSC", u"배송출발사원",
         u"(SELECT D2.KORNME FROM G101 D2 WHERE D2.SABUNN = A.SACDAE AND D2.SABUN1 = A.SACSAB)", 80},
        // The first dispatch scan when there are several.
        {u"SACSABTME", u"배송출발시간",
         u"(SELECT CONCAT(S.JNGDAT, ' ', S.JNGTIM) FROM L117 S WHERE S.DUNCDE = A.DUNCDE AND S.JNGNUM = '18' "
         u"ORDER BY S.DUNSLN LIMIT 1)",
         100},
        {u"BAESAW", u"배송사원", u"A.BAESAB", 70},
        {u"ITMAMT", u"운임", u"IF(B.ITMAMT = 0, K.CUSDAN, B.ITMAMT)", 50, alRight, false, true},
        {u"AIRAMT", u"항공료", u"IF(LEFT(B.OWNZIP, 2) = '69', 1000, 0)", 50, alRight, false, true},
        {u"JUPNME", u"접수구분",
         u"IF(B.ENTCDE='21000481', D.KORNME, IF(B.ENTCDE='21400023', D.KORNME, '시스템접수'))", 90},
    };
    return list;
}

} // namespace

TkcGridColAttrs gridColumns(const QStringList &order, const QStringList &hidden)
{
    return rates::detaillist::gridColumns(fields(), order, hidden, {});
}

namespace {

// An entry in selects replaces the catalogue's expression for that field but not its name, so the
// column alias stays the same for whoever reads the result.
QString selectList(const QStringList &order, const rates::detaillist::Statement &statement,
                   const QHash<QString, QString> &selects)
{
    QStringList select;
    for (const QString &name : order) {
        const Field *f = rates::detaillist::fieldOf(fields(), name);
        // Has to precede the next statement: the default passed to value() is evaluated even when
        // selects holds a replacement, so f is dereferenced either way.
        PARVEX_CHECK(f, continue); // a field of the catalogue above
        QString expr = selects.value(name, QString::fromUtf16(f->select));
        // The code becomes its label, whether it comes from the catalogue or from selects: '1'
        // reads 반송, an empty code 일반, and a code not listed, such as '9', is shown as it is.
        if (name == u"DUNGBN"_s)
            expr = u"CASE %1 WHEN '' THEN '일반' WHEN '1' THEN '반송' WHEN '2' THEN '착지변경' ELSE %1 END"_s
                       .arg(expr);
        // Wrapped last, so the mask also covers an expression replaced through selects. A field
        // absent from masked gets 0 and stays as it was.
        if (const int n = statement.masked.value(name, 0); n > 0)
            expr = framework::lists::maskTailSql(expr, n);
        select << expr + u" AS "_s + name;
    }
    return select.join(u", "_s);
}

// Outer joins keep a waybill whose code has no matching row; its label is then NULL. The JOBCDE
// tests belong in the ON clauses: in a WHERE they would drop those waybills, and without them an
// equal CDEKEY of another group would match too and repeat the row. G is the one scan whose DUNSLN
// equals the waybill's CODAMT.
const QString kJoins = u" LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-010' AND B.WIPGBN = C.CDEKEY)"
                       // Non-delivery reasons have their own group; 'C-030' names non-pickup reasons.
                       u" LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-007' AND A.MIIGBN = F.CDEKEY)"
                       u" LEFT OUTER JOIN L117 G ON (B.DUNCDE = G.DUNCDE AND B.CODAMT = G.DUNSLN)"
                       u" LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-030' AND A.MIGGBN = J.CDEKEY)"
                       u" LEFT OUTER JOIN L101 D ON (B.ENTCDE = D.SABUNN)"_s;

} // namespace

QString sql(const QStringList &order, const rates::detaillist::Statement &statement,
            const QHash<QString, QString> &selects)
{
    return rates::detaillist::rowsSql(selectList(order, statement, selects), kJoins, statement);
}

// Takes the same select list and joins as sql, so a page and the whole list have identical
// columns. offset counts rows, not pages: with 5,000 rows a page and page 0 the first, page 2
// starts at 10,000.
QString pageSql(const QStringList &order, const rates::detaillist::Statement &statement,
                const QHash<QString, QString> &selects, int offset, int rows)
{
    return rates::detaillist::rowsPageSql(selectList(order, statement, selects), kJoins, statement, offset,
                                          rows);
}

// Keyed by the catalogue's field names: "1" for the four agency or branch columns, "2" for the two
// staff columns, all of which select a stored column directly. SACSABDSC is not among them, as its
// subquery already yields KORNME.
const QHash<QString, QString> &namedFields()
{
    static const QHash<QString, QString> fields = {{u"GIPJIS"_s, u"1"_s}, {u"BAEJIS"_s, u"1"_s},
                                                   {u"CUSDAE"_s, u"1"_s}, {u"SCNJIS"_s, u"1"_s},
                                                   {u"GIPSAW"_s, u"2"_s}, {u"BAESAW"_s, u"2"_s}};
    return fields;
}

} // namespace rates::returnlist
