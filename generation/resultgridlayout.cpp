#include "resultgridlayout.h"

#include "platform/txdataset.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace generation {

platform::Result<QList<LayoutField>> readLayoutFields(TRemoteDBDatabase *db, const QString &catalogueGroup,
                                                      const QString &customer, const QString &layout)
{
    QList<LayoutField> fields;
    TXDataset q(db);
    q.setSQL(u"SELECT A.EXLCDE, A.EXLNME, A.DELCDE, B.CDENME AS CDENME, B.REMARK AS LAYNME "
             u"FROM J118 AS A LEFT OUTER JOIN J104 AS B ON (A.MATCDE = B.CDEKEY AND B.JOBCDE = :JOBCDE) "
             u"WHERE A.CUSCDE = :CUSCDE AND A.CUSSLN = :CUSSLN ORDER BY A.MATCDE"_s);
    q.setParam(u"JOBCDE"_s, catalogueGroup);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"CUSSLN"_s, layout.trimmed());
    if (!q.Open())
        return platform::failure(q.lastError());
    for (q.First(); !q.Eof(); q.Next()) {
        fields.append({.excelColumn = q.FieldByName(u"EXLCDE"_s).AsString(),
                       .excelTitle = q.FieldByName(u"EXLNME"_s).AsString(),
                       .deleteChars = q.FieldByName(u"DELCDE"_s).AsString(),
                       .caption = q.FieldByName(u"CDENME"_s).AsString(),
                       .code = q.FieldByName(u"LAYNME"_s).AsString()});
    }
    return fields;
}

namespace {

// Width and alignment of a field column by its code.
void shapeByCode(ResultColumn &c)
{
    static const QHash<QString, int> widths = {
        {u"OWNAD1"_s, 350}, {u"OWNAD2"_s, 300}, {u"SNDAD1"_s, 350}, {u"ITMLST"_s, 200},
        {u"ADMEMO"_s, 200}, {u"ORDQTY"_s, 60},  {u"ORDAMT"_s, 80},  {u"MEMNME"_s, 80},
        {u"OWNZIP"_s, 60},  {u"SNDZIP"_s, 60},  {u"ORDCDE"_s, 120},
    };
    c.width = widths.value(c.fieldCode, 90);
    const bool centred = c.fieldCode == u"ORDQTY"_s || c.fieldCode == u"ORDAMT"_s ||
                         c.fieldCode == u"OWNZIP"_s || c.fieldCode == u"SNDZIP"_s;
    c.align = centred ? alCenter : alLeft;
}

QString fieldColumnName(int position)
{
    return u"COLUMN"_s + TfKDM::gm_ExlArpaCel_Find(position - 1);
}

} // namespace

bool ResultGridLayout::hasSurcharges(const QString &courier)
{
    return courier == u"03"_s || courier == u"05"_s || courier == u"06"_s || courier == u"07"_s;
}

ResultGridLayout ResultGridLayout::build(const QList<LayoutField> &fields, const QString &courier)
{
    ResultGridLayout g;
    g.m_courier = courier;
    g.m_surcharges = hasSurcharges(courier);
    g.m_columns.append({.name = u"COLROW"_s, .caption = u"행번"_s, .width = 60, .align = alCenter});
    // As wide as the longest fault of a row check, or the address services' three together.
    g.m_columns.append({.name = u"ERRLST"_s, .caption = u"에러내용"_s, .width = 320});
    for (const LayoutField &f : fields) {
        ResultColumn c{.name = fieldColumnName(int(g.m_columns.size())),
                       .caption = f.caption,
                       .editable = true,
                       .fieldCode = f.code};
        if (f.code == u"OWNZIP"_s)
            c.zip = ZipColumn::Recipient;
        else if (f.code == u"SNDZIP"_s)
            c.zip = ZipColumn::Sender;
        shapeByCode(c);
        g.m_columns.append(c);
    }
    if (g.m_surcharges) {
        for (const QString &caption : {u"도선료"_s, u"제주운임"_s})
            g.m_columns.append(
                {.name = fieldColumnName(int(g.m_columns.size())), .caption = caption, .align = alCenter});
    }
    g.m_columns.append({.name = u"MUKWRD"_s, .caption = u"묶음키워드"_s, .width = 180});
    // A code matched twice: the later field is the one the import and the checks use.
    for (int i = 2; i < g.columnCount(); ++i) {
        if (!g.m_columns.at(i).fieldCode.isEmpty())
            g.m_byCode.insert(g.m_columns.at(i).fieldCode, i);
    }
    return g;
}

int ResultGridLayout::column(const QString &fieldCode) const
{
    return fieldCode.isEmpty() ? 0 : m_byCode.value(fieldCode, 0);
}

} // namespace generation
