/*
 * Turns a customer's sheet of waybill numbers into a send-back workbook. waybillNumbers() picks
 * the numbers, lookUp() makes one record of each, and write() saves the records under a path such
 * as outputPath() gives. The steps share no state, and the order and any duplicates of the input
 * carry through to the output rows.
 */
#include "sendbackrequest.h"

#include "platform/txdataset.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/workbookwriter.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace rates::sendback {

namespace {

// Accepts ASCII digits only, which QChar::isDigit() would not ensure, and gives false for empty
// text.
bool digitsOnly(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

} // namespace

QStringList waybillNumbers(const workbook::Sheet &sheet, const std::function<void(int)> &progress)
{
    QStringList numbers;
    const int last = sheet.lastRow();
    for (int row = 1; row <= last; ++row) {
        // A cell "1234-5678" becomes "12345678" and is kept, while a blank inside the number makes
        // digitsOnly() reject it.
        const QString text = sheet.text(row, 1).trimmed().remove(u'-');
        if (digitsOnly(text))
            numbers << text;
        // Whole percents: 3 rows report 33, 66 and 100. When last is 0 the loop body is not
        // entered, so there is no division by zero.
        if (progress)
            progress(row * 100 / last);
    }
    return numbers;
}

platform::Result<QList<Record>> lookUp(TRemoteDBDatabase *db, const QStringList &numbers,
                                       const std::function<void(int)> &progress)
{
    QList<Record> records;
    TXDataset q(db);
    // The left join keeps a waybill without an L111_JOBS row, and LIMIT 1 after the descending
    // ADDDAT takes the latest row when a number occurs more than once.
    q.setSQL(u"SELECT A.ADDDAT, A.ORDAMT, A.ORDCDE, A.MEMNME, A.OWNZIP, A.OWNADD, A.OWNTEL, A.ITMLST, "
             u"A.ORDQTY, A.GIPDAT, A.SNDNME, A.SNDADD, A.SNDTEL, B.ALIGBN AS BANGBN FROM L111 A "
             u"LEFT OUTER JOIN L111_JOBS B ON (A.DUNCDE = B.DUNCDE) WHERE A.DUNCDE = :DUNCDE "
             u"ORDER BY A.ADDDAT DESC LIMIT 1"_s);
    int done = 0;
    for (const QString &number : numbers) {
        q.setParam(u"DUNCDE"_s, number);
        // The first failure ends the run, and the records read so far are not returned.
        if (!q.Open())
            return platform::failure(q.lastError());
        Record r;
        r.duncde = number;
        if (!q.IsEmpty()) {
            const auto text = [&q](const QString &name) { return q.FieldByName(name).AsString(); };
            r.adddat = text(u"ADDDAT"_s);
            r.ordamt = q.FieldByName(u"ORDAMT"_s).AsFloat();
            r.ordcde = text(u"ORDCDE"_s);
            r.memnme = text(u"MEMNME"_s);
            r.ownzip = text(u"OWNZIP"_s);
            r.ownadd = text(u"OWNADD"_s);
            r.owntel = text(u"OWNTEL"_s);
            r.itmlst = text(u"ITMLST"_s);
            r.ordqty = q.FieldByName(u"ORDQTY"_s).AsInteger();
            r.gipdat = text(u"GIPDAT"_s);
            r.sndnme = text(u"SNDNME"_s);
            r.sndadd = text(u"SNDADD"_s);
            r.sndtel = text(u"SNDTEL"_s);
            const QString kind = text(u"BANGBN"_s);
            r.bangbn = kind == u"1"_s ? u"폐기"_s : kind == u"2"_s ? u"반송"_s : QString();
        }
        q.Close();
        records << r;
        if (progress)
            progress(++done);
    }
    return records;
}

QString outputPath(const QString &folder, const QString &serverTime)
{
    const QDir dir(folder);
    const QString base = u"BanSong_"_s + serverTime + u'_';
    QString path = dir.filePath(base + u".xlsx"_s);
    // The first repeat of "BanSong_X_.xlsx" is "BanSong_X_ (2).xlsx". arg() works on the suffix
    // alone, so a percent sign in the folder name stays as it is.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + u" (%1).xlsx"_s.arg(n));
    return path;
}

platform::Result<> write(const QString &path, const QList<Record> &records)
{
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"Sheet2H_V4"_s);
    w.writeRow(sheet, 1,
               {u"운송장번호"_s, u"구 분"_s, u"접수일자"_s, u"집하일자"_s, u"상품수량"_s, u"상품금액"_s,
                u"주문번호"_s, u"수하인명"_s, u"우편번호"_s, u"주소"_s, u"전화번호"_s, u"송하인명"_s,
                u"송화인주소"_s, u"송화인전화"_s, u"상품명"_s});
    int row = 2;
    for (const Record &r : records) {
        w.writeRow(sheet, row, {r.duncde, r.bangbn, r.adddat, r.gipdat});
        w.writeNumber(sheet, row, 5, r.ordqty);
        w.writeNumber(sheet, row, 6, r.ordamt);
        const QStringList rest = {r.ordcde, r.memnme, r.ownzip, r.ownadd, r.owntel,
                                  r.sndnme, r.sndadd, r.sndtel, r.itmlst};
        // These nine texts fill columns 7 to 15 and must keep the order of the titles. Columns 5
        // and 6 before them are numbers, 0 for a waybill that was not found.
        for (int i = 0; i < rest.size(); ++i)
            w.writeText(sheet, row, 7 + i, rest.at(i));
        ++row;
    }
    if (!w.save())
        return platform::failure(w.errorText());
    return {};
}

} // namespace rates::sendback
