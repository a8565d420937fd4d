/*
 * Builds a delivery detail list from one catalogue of fields: the grid's columns, the SQL that
 * fills them and the columns of an export. A field's name ties these together, being both the
 * grid's FieldName and the alias in the SELECT. A Statement adds the caller's joins, condition,
 * order and masks. sql() reads the whole list; pageSql() finds a page's keys first and then the
 * rest of those rows, and can start from a floor value that the caller has queried beforehand.
 */
#include "detaillist.h"

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/lists/masking.h"
#include "framework/sqljoins.h"
#include "platform/check.h"

using namespace Qt::StringLiterals;

namespace rates::detaillist {

namespace {

const QList<Field> &fields()
{
    // A null expression stands for the column of that name in B. An alias used in the others, such
    // as J or U, must be joined by kRowJoins or nameJoins(). The order here is the default column
    // order, and a name should occur once, as fieldOf() takes the first match.
    static const QList<Field> list = {
        {u"COLCNT", u"행번", u"0", 40},
        {u"INNENDDSC", u"등록현황", u"IF(B.INNEND = 'Y','등록','미등록')"},
        {u"WIPGBN", u"요금구분", nullptr, 60, alCenter, true},
        {u"WIPGBNDSC", u"요금구분", u"J.CDENME"},
        {u"PIKCHKDSC", u"픽업구분",
         u"IF(CONCAT(B.PIKCHK,B.HANCDE) = '1','일반',IF(CONCAT(B.PIKCHK,B.HANCDE) = '2','반품',"
         u"IF(B.HANCDE = '1','반송',IF(B.HANCDE = '2','착지변경',''))))"},
        {u"DUNCDE", u"송장번호", nullptr, 100},
        {u"CHNCDE", u"연결송장번호", nullptr, 100},
        {u"CTCBAE", u"당일배송", u"K.CTCBAE", 60, alCenter, true},
        {u"BAECDEDSC", u"배송현황", u"L.CDENME"},
        {u"GIPJUM", u"집하점", u"D.KORNME"},
        {u"BUNRUU", u"분류코드"},
        {u"BAEYAE", u"배송예정점", u"W.KORNME"},
        {u"BAEDAEDSC", u"배송점", u"R1.KORNME"},
        {u"BAENME", u"배송사원명", u"E.KORNME", 90, alLeft},
        {u"SCNSAB", u"스캔대리점", u"T.KORNME", 90, alLeft},
        {u"JNGNUM", u"최종코드", u"U.JNGNUM", 40, alLeft, true},
        {u"JNGCDE", u"최종스캔", u"U.JNGCDE", 70, alLeft},
        {u"JNGDAT", u"최종스캔일자", u"U.JNGDAT", 60, alLeft},
        {u"CUSCDE", u"거래처코드"},
        {u"CUSNME", u"거래처", u"K.CUSNME", 100},
        {u"LAYNMEDSC", u"레이아웃", u"N.LAYNME"},
        {u"ADDDAT", u"접수일자"},
        {u"WIPDAT", u"입고일자", u"A.WIPDAT"},
        {u"GIPDAT", u"집하일자"},
        {u"JNGTIM", u"집하시간",
         u"(SELECT Y.JNGTIM FROM L117 Y WHERE Y.DUNCDE = A.DUNCDE AND Y.JNGNUM IN ('11','25') "
         u"ORDER BY Y.DUNSLN LIMIT 1)",
         40},
        {u"GIPDAEDSC", u"집하대리점", u"Q1.KORNME"},
        {u"GIPSABDSC", u"집하사원", u"Q2.KORNME"},
        {u"ADMCHH", u"관리차수", nullptr, 40, alCenter, false, true},
        {u"ADMSER", u"관리번호", nullptr, 40, alCenter, false, true},
        {u"BAEDAT", u"배달일시", u"A.DATETM", 90},
        {u"MIIDAT", u"미배달일자", u"A.MIIDAT"},
        {u"MIIGBNDSC", u"미배달사유", u"M.CDENME", 100},
        {u"JANINF", u"잔류정보", u"CONCAT(X.JNGDAT, ':', X.JNGSAA)", 60, alCenter, true},
        {u"JANDAT", u"잔류일자", u"X.JNGDAT"},
        {u"JANRUU", u"잔류내역", u"REGEXP_SUBSTR(X.JNGSAA, '^[^+,.:;]*')", 100},
        {u"NEWCDE", u"반품/맞교환\n송장번호", nullptr, 70, alCenter, true},
        {u"PIKCDE", u"픽업구분", nullptr, 70, alCenter, true},
        {u"ORDNME", u"주문자", nullptr, 100},
        {u"ORDCDE", u"주문번호", nullptr, 100, alLeft},
        {u"MEMNME", u"수화인", nullptr, 120},
        {u"OWNZIP", u"수화인우편번호", nullptr, 60, alLeft},
        {u"OWNAD1", u"수화인주소-1", nullptr, 200, alLeft},
        {u"OWNAD2", u"수화인주소-2", nullptr, 200, alLeft},
        {u"OWNTEL", u"수화인전화번호", nullptr, 120, alLeft},
        {u"MODTEL", u"수화인휴대폰", nullptr, 120, alLeft},
        {u"ITMLST", u"품목", nullptr, 150},
        {u"ORDQTY", u"수 량", nullptr, 45, alRight, false, true},
        {u"ITMOPT", u"옵션1", nullptr, 150},
        {u"ITMOP1", u"옵션2", nullptr, 150},
        {u"ADMEMO", u"배송메모", nullptr, 150},
        {u"SNDZIP", u"송화인우편번호"},
        {u"SNDNME", u"송화인", nullptr, 120},
        {u"SNDADD", u"송화인주소", nullptr, 200, alLeft},
        {u"SNDTEL", u"송화인전화번호", nullptr, 120, alLeft},
        {u"SNDMOD", u"송화인휴대폰", nullptr, 120, alLeft},
        {u"MIIGIP", u"미집하일자", u"A.MIIDAT"},
        {u"MIIGIPDSC", u"미집하사유", u"P.CDENME", 100},
        {u"BAECDE", u"배송코드", nullptr, 80, alCenter, true},
        {u"ITMAMT", u"배송금액", u"0", 60, alCenter, true, true},
        {u"TAKCDE", u"택배사", nullptr, 60, alCenter, true},
        {u"REMARK", u"비고"},
    };
    return list;
}

TkcGridColAttr listColumn(const QString &name, const QString &title, int width, TAlign align, bool visible,
                          bool numeric)
{
    TkcGridColAttr a;
    a.FieldName = name;
    a.Title = title;
    a.Width = width;
    a.Align = align;
    a.Visible = visible;
    a.ReadOnly = true;
    a.TransactionType = ttNone;
    // The query gives COLCNT as a constant 0; the row number itself comes from the column's
    // automatic count.
    if (name == u"COLCNT"_s) {
        a.InputType = itAutoRowCount;
        a.DataType = dttNumeric;
        a.IsPrimarySort = true;
        a.BackColor = TColor(0xFFF4F0);
    } else if (numeric) {
        a.DataType = dttNumeric;
    }
    return a;
}

} // namespace

const Field *fieldOf(const QList<Field> &fields, const QString &name)
{
    for (const Field &f : fields)
        if (name == QStringView(f.name))
            return &f;
    return nullptr;
}

QStringList defaultOrder()
{
    QStringList order;
    for (const Field &f : fields())
        order << QString::fromUtf16(f.name);
    return order;
}

QStringList sortCodeLastOrder()
{
    QStringList order = defaultOrder();
    order.removeOne(u"BUNRUU"_s);
    // BUNRUU is removed first, so the index of REMARK is the one after the removal. It lands just
    // before REMARK, the last field. Both names must stay in the catalogue for this to work.
    order.insert(order.indexOf(u"REMARK"_s), u"BUNRUU"_s);
    return order;
}

// The order decides which fields become columns; a name left out gets none. The hidden list can
// hide more fields but cannot show one that the catalogue hides. A caption from the caller
// replaces the catalogue's.
TkcGridColAttrs gridColumns(const QList<Field> &fields, const QStringList &order, const QStringList &hidden,
                            const QHash<QString, QString> &captions)
{
    TkcGridColAttrs cols;
    for (const QString &name : order) {
        const Field *f = fieldOf(fields, name);
        PARVEX_CHECK(f, continue); // a field of the catalogue
        cols.add(listColumn(name, captions.value(name, QString::fromUtf16(f->caption)), f->width, f->align,
                            !f->hidden && !hidden.contains(name), f->numeric));
    }
    return cols;
}

TkcGridColAttrs gridColumns(const QStringList &order, const QStringList &hidden,
                            const QHash<QString, QString> &captions)
{
    return gridColumns(fields(), order, hidden, captions);
}

namespace {

// Every catalogue field is selected, whatever the grid shows, so one select list serves any column
// order. DUNCDE, with no expression, becomes "B.DUNCDE AS DUNCDE"; GIPJUM becomes "D.KORNME AS
// GIPJUM".
QString selectList(const Statement &statement)
{
    QStringList select;
    for (const Field &f : fields()) {
        const QString name = QString::fromUtf16(f.name);
        QString expr = f.select ? QString::fromUtf16(f.select) : u"B."_s + name;
        if (const int n = statement.masked.value(name, 0); n > 0)
            expr = framework::lists::maskTailSql(expr, n);
        select << expr + u" AS "_s + name;
    }
    return select.join(u", "_s);
}

// What the rows are, and what the conditions may name: the progress row, its
// waybill and the waybill's customer.
const QString kRowJoins = framework::sqljoins::progressWaybill() + framework::sqljoins::waybillCustomer();

// Outer joins, so a row stays when a code has no name. Order matters: D reads K, which must come
// from the joins before these, and T reads U. A join that matched several rows would repeat the
// list's row, hence the MIN that settles X on one DUNSLN.
QString nameJoins()
{
    return u" LEFT OUTER JOIN L101 D ON (K.GIPSAB = D.SABUNN)"
           u" LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND B.WIPGBN = J.CDEKEY)"
           u" LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-001' AND B.BAECDE = L.CDEKEY)"
           u" LEFT OUTER JOIN J117 N ON (B.CUSCDE = N.CUSCDE AND B.CUSSLN = N.CUSSLN)"_s +
           framework::sqljoins::staff(u"E"_s, u"A.BAEDAE"_s, u"A.BAESAB"_s) +
           u" LEFT OUTER JOIN J104 M ON (M.JOBCDE = 'C-007' AND A.MIIGBN = M.CDEKEY)"
           u" LEFT OUTER JOIN J104 P ON (P.JOBCDE = 'C-030' AND A.MIGGBN = P.CDEKEY)"
           u" LEFT OUTER JOIN L101 Q1 ON (A.GIPDAE = Q1.SABUNN)"_s +
           framework::sqljoins::staff(u"Q2"_s, u"A.GIPDAE"_s, u"A.GIPSAB"_s) +
           u" LEFT OUTER JOIN L101 R1 ON (A.SABUNN = R1.SABUNN)"
           u" LEFT OUTER JOIN L117 U ON (B.DUNCDE = U.DUNCDE AND B.CODAMT = U.DUNSLN)"
           u" LEFT OUTER JOIN L101 T ON (U.SABUNN = T.SABUNN)"
           // The first residual scan of the waybill, if any.
           u" LEFT OUTER JOIN L117 X ON (X.DUNCDE = A.DUNCDE AND X.DUNSLN ="
           u" (SELECT MIN(X0.DUNSLN) FROM L117 X0 WHERE X0.DUNCDE = A.DUNCDE AND X0.JNGNUM = '61'))"
           u" LEFT OUTER JOIN L101 W ON (A.SABUNN = W.SABUNN)"_s;
}

} // namespace

// The key at the end breaks ties: pages are separate queries, and rows with equal sort values
// could otherwise show on two pages or on none. "B.CUSCDE" becomes "B.CUSCDE, A.ADDDAT, A.DUNCDE".
QString orderOf(const Statement &statement)
{
    const QString order = statement.orderBy.trimmed();
    return order.isEmpty() ? u"A.ADDDAT, A.DUNCDE"_s : order + u", A.ADDDAT, A.DUNCDE"_s;
}

// statement.where must not be empty, since WHERE is written in any case.
QString rowsSql(const QString &select, const QString &joins, const Statement &statement)
{
    return u"SELECT "_s + select + u" FROM L222 A"_s + kRowJoins + joins + statement.joins + u" WHERE "_s +
           statement.where + u" ORDER BY "_s + orderOf(statement);
}

QString pickupFloor()
{
    // From the pickup date's index alone.
    return u"SELECT MIN(F.ADDDAT) AS PG_FLOOR FROM L111 F WHERE F.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s;
}

QString floorOf(const QString &condition)
{
    // The condition must begin with this exact text; the period further on, or spaced otherwise,
    // gives no floor. What follows may only narrow it with AND: an OR could let in rows dated
    // before the floor, which the page query would leave out.
    static const QString period = u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s;
    return condition.startsWith(period) ? pickupFloor() : QString();
}

bool pagedByFloor(const Statement &statement)
{
    // The floor bounds A.ADDDAT, which helps when rows come in the key's order; a caller's own
    // order needs the sort anyway. When this is true, the page query also needs :PG_FLOOR bound,
    // with the value that statement.floor selects.
    return statement.orderBy.trimmed().isEmpty() && !statement.floor.isEmpty();
}

// The inner query lacks the joins given in the joins argument, so the condition, the order and
// statement.joins may not use their aliases, such as D or U. A join in statement.joins should
// match one row at most: two matches would put the key into PG twice and give four rows outside.
QString rowsPageSql(const QString &select, const QString &joins, const Statement &statement, int offset,
                    int rows)
{
    // The page's keys first, then the names and scans of those rows alone.
    const QString order = orderOf(statement);
    // In the key's order from the floor on, the keys stop at the page's end
    // instead of sorting every matching row first. The floor is a value: the
    // range on the key needs one. An agency's rows come in the same order
    // from its own index.
    const QString keyRows = pagedByFloor(statement)
                                ? u" STRAIGHT_JOIN A.ADDDAT AS PG_ADDDAT, A.DUNCDE AS PG_DUNCDE FROM L222 A"
                                  u" FORCE INDEX (PRIMARY, L222_SABUNN)"_s
                                : u" A.ADDDAT AS PG_ADDDAT, A.DUNCDE AS PG_DUNCDE FROM L222 A"_s;
    // The brackets around statement.where below keep an "x OR y" in it wholly under the floor's
    // AND.
    const QString from = pagedByFloor(statement) ? u"A.ADDDAT >= :PG_FLOOR AND "_s : QString();
    // The arg() calls apply only to the literal with LIMIT, so a "%1" in the condition is left
    // alone. Offset 200 with 100 rows gives "LIMIT 200, 100", the 201st to 300th rows. The order
    // is given again outside because the join to PG does not promise to keep it.
    return u"SELECT "_s + select + u" FROM (SELECT"_s + keyRows + kRowJoins + statement.joins + u" WHERE "_s +
           from + u"("_s + statement.where + u")"_s + u" ORDER BY "_s + order +
           u" LIMIT %1, %2) PG JOIN L222 A ON (A.ADDDAT = PG.PG_ADDDAT AND A.DUNCDE = PG.PG_DUNCDE)"_s
               .arg(offset)
               .arg(rows) +
           kRowJoins + joins + statement.joins + u" ORDER BY "_s + order;
}

QString sql(const Statement &statement)
{
    return rowsSql(selectList(statement), nameJoins(), statement);
}

QString pageSql(const Statement &statement, int offset, int rows)
{
    return rowsPageSql(selectList(statement), nameJoins(), statement, offset, rows);
}

QList<framework::lists::ExportColumn> exportColumns(const TkcGridColAttrs &columns,
                                                    const std::function<bool(const QString &)> &shown)
{
    QList<framework::lists::ExportColumn> list;
    for (int i = 0; i < columns.count(); ++i) {
        const TkcGridColAttr &c = *columns.itemAt(i);
        // ADMEMO is left out whatever shown answers. The column's own Visible is not looked at, so
        // for the others shown alone decides.
        if (c.FieldName == u"ADMEMO"_s || !shown(c.FieldName))
            continue;
        // Title is copied because replace() changes a string in place. A caption broken over two
        // lines, such as NEWCDE's, gets a space for the break.
        list << framework::lists::ExportColumn{.name = c.FieldName,
                                               .caption = QString(c.Title).replace(u'\n', u' '),
                                               .kind = c.FieldName == u"COLCNT"_s
                                                           ? framework::lists::ExportColumn::Kind::RowNumber
                                                           : framework::lists::ExportColumn::Kind::Unquoted};
    }
    return list;
}

} // namespace rates::detaillist
