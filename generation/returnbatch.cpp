#include "returnbatch.h"

#include "deliveryrows.h"
#include "framework/lib_general.h"
#include "framework/lib_norlik.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace generation {

using namespace delivery;

namespace {

// A return's row has no REMARK and no WEIGHT.
QStringList returnColumns()
{
    QStringList columns = L111Columns;
    columns.removeAll(u"REMARK"_s);
    columns.removeAll(u"WEIGHT"_s);
    return columns;
}

} // namespace

ReturnBatchRun::ReturnBatchRun(TfKDM *kdm, const SingleOrderSettings &settings, const OrderRows &rows)
    : m_kdm(kdm), m_s(settings), m_rows(rows)
{
}

QString ReturnBatchRun::fareClass(bool mapped, const QString &text)
{
    if (!mapped)
        return u"2"_s;
    if (text == u"1"_s || text == u"2"_s || text == u"3"_s)
        return text;
    return text == u"선불"_s || text == u"01"_s ? u"1"_s : u"2"_s;
}

SingleOrderResult ReturnBatchRun::run(const std::function<void(int, int)> &progress)
{
    SingleOrderResult result;
    const int count = m_rows.count();
    if (noRows(count, result))
        return result;
    const ResultGridLayout &layout = m_rows.layout();
    const QString &courier = m_s.courier;
    const QString customer = m_s.customer.trimmed();
    const QString date = m_s.date.trimmed();
    if (courier == u"02"_s && date >= u"20230101"_s) {
        result.message = u" 2023년 부터 우체국은 반품일괄 접수가 불가합니다..."_s;
        return result;
    }
    result.batch = Batch.toString();

    // The serials of the customer's day are taken under the lock the waybill screens take.
    platform::SerialLock serialLock(m_kdm->db, platform::admserLockName(customer, date));
    if (!serialLock) {
        result.message = serialLock.lastError();
        return result;
    }
    int serial = m_kdm->gm_MaxSer_Find3(customer, date);

    // Returns of the registering couriers are numbered from the "44" blocks.
    const bool fareMapped = layout.has(u"WIPGBN"_s);
    int notPrepaid = 0, prepaid = 0;
    for (int r = 0; r < count; ++r)
        (fareClass(fareMapped, m_rows.value(r, u"WIPGBN"_s).trimmed()) == u"1"_s ? prepaid : notPrepaid)++;
    platform::Result<NumberBlocks> blocks =
        reserveNumbers(m_kdm, courier, notPrepaid, prepaid, /*returnBlocks=*/true);
    if (!blocks) {
        result.message = blocks.error();
        return result;
    }

    KdmTransaction tx(m_kdm->db);
    if (!transactionBegun(tx, result))
        return result;
    const auto failure = [&](int finished, const QString &why) {
        failRun(tx, result, "return batch:", finished, why);
        return result;
    };
    const auto stop = [&](const QString &message) {
        stopRun(tx, result, message);
        return result;
    };

    InsertBuffer l111(u"L111"_s, returnColumns());
    Routing routing;
    const bool ownNumbers = layout.has(u"DUNCDE"_s);
    int numbered = 0;
    bool firstTested = false;
    const OrderRowReader reader(m_rows, m_s);
    for (int r = 0; r < count; ++r) {
        const Values v = reader.read(r);
        QString fare = fareClass(fareMapped, v.value(u"WIPGBN"_s));

        // Courier and sorting letter of the pickup address.
        const platform::Result<QString> letter =
            routing.letter(m_kdm, u"2"_s, v.value(u"OWNZIP"_s), courier, m_s.supportPhone);
        if (!letter)
            return stop(letter.error());

        QString number = ownNumbers ? v.value(u"DUNCDE"_s) : QString();
        if (number.isEmpty())
            number = blocks->next(fare != u"1"_s, fare);
        QString error;
        if (const NumberCheck check = checkNumber(m_kdm->db, number, firstTested, m_s.supportPhone, error);
            check != NumberCheck::Good)
            return check == NumberCheck::Failed ? failure(r, error) : stop(error);

        // The return's consignee: the sender title, the customer master or the file's sender.
        SenderValues sender{v.value(u"SNDNME"_s), v.value(u"SNDZIP"_s), v.value(u"SNDAD1"_s),
                            v.value(u"SNDAD2"_s), v.value(u"SNDTEL"_s)};
        QString senderMobile = v.value(u"SNDMOD"_s);
        QString senderAddress = QString(sender.address1 + u" "_s + sender.address2).trimmed();
        const bool replaced = !m_s.defaultSender || m_s.senderInOrder != u"1"_s;
        if (replaced) {
            sender = m_s.defaultSender ? m_s.master : m_s.title;
            senderMobile.clear();
            senderAddress = gf_KeepValidChars2(QString(sender.address1 + u" "_s + sender.address2).trimmed());
        }
        sender.telephone.remove(u'-');
        if (customer == u"KP00864"_s)
            sender.telephone = TfKDM::gm_telnumer_StringReplace(sender.telephone.trimmed());
        if (sender.telephone.size() < 8 || sender.telephone.size() > 12 || !gf_IsNumber(sender.telephone))
            return stop(senderTelephoneMessage());
        if (fare == u"3"_s)
            fare = u"1"_s;

        ++numbered;
        if (gf_IsNumber(number)) {
            Values w = v;
            setRunValues(w, m_s, number, result.batch, serial, u"2"_s);
            w[u"MEMNME"_s] = SanitizeSqlText(sender.name);
            w[u"OWNTEL"_s] = sender.telephone;
            w[u"MODTEL"_s] = senderMobile;
            w[u"OWNZIP"_s] = sender.zip;
            w[u"OWNADD"_s] = senderAddress;
            w[u"OWNAD1"_s] = sender.address1;
            w[u"OWNAD2"_s] = sender.address2;
            w[u"SNDNME"_s] = v.value(u"MEMNME"_s);
            w[u"SNDTEL"_s] = v.value(u"OWNTEL"_s);
            w[u"SNDMOD"_s] = v.value(u"MODTEL"_s);
            w[u"SNDZIP"_s] = v.value(u"OWNZIP"_s);
            w[u"SNDADD"_s] = v.value(u"OWNADD"_s);
            w[u"SNDAD1"_s] = v.value(u"OWNAD1"_s);
            w[u"SNDAD2"_s] = v.value(u"OWNAD2"_s);
            w[u"WIPGBN"_s] = fare;
            for (const QString &c : {u"ITMAMT"_s, u"AIRAMT"_s, u"DOOAMT"_s})
                w[c] = u"0"_s;
            w[u"ITMCNT"_s] = u"1"_s;
            w[u"BUNRUU"_s] = *letter;
            if (!layout.has(u"DAAJNG"_s))
                w[u"DAAJNG"_s] =
                    QStringList{u"04"_s, u"44"_s, u"01"_s}.contains(courier) ? m_s.fareType : QString();
            l111.add(w, r);
            ++result.written;
        }
        ++serial;
        if (l111.pending() >= SingleOrderRun::RowsPerStatement) {
            if (const std::optional<InsertBuffer::Refusal> refused = l111.flush(m_kdm->db))
                return failure(refused->row, refused->error);
        }
        if (progress)
            progress(r + 1, count);
    }
    if (const std::optional<InsertBuffer::Refusal> refused = l111.flush(m_kdm->db))
        return failure(refused->row, refused->error);
    if (notPrepaid + prepaid != numbered)
        return stop(u" 송장체번 오류 입니다.  전산팀에 문의 해 주세요 ."_s);
    commitRun(tx, result);
    return result;
}

} // namespace generation
