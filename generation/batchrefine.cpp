#include "batchrefine.h"

#include "orderrules.h"
#include "platform/webfailure.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

enum class Service { Gateway, GtxHome, GtxPost };

struct Side
{
    bool sender;
    Service service;
};

QString field(const QStringList &fields, int i)
{
    return i < fields.size() ? fields.at(i) : QString();
}

bool isDonot(const QString &answer)
{
    return answer.left(5).toUpper() == u"DONOT"_s;
}

// The zip of an accepted GTX record: newzip, else zipcde, except that a
// six-character zipcde counts as none for the courier named.
QString gtxZip(const QStringList &f, const QString &courier, const QString &sixDigitCourier)
{
    const QString newzip = field(f, 8);
    if (!newzip.isEmpty())
        return newzip;
    const QString zipcde = field(f, 7);
    return courier == sixDigitCourier && zipcde.size() == 6 ? QString() : zipcde;
}

class Refiner
{
public:
    Refiner(OrderRows &rows, const BatchRefineSettings &settings, const AddressServices &services,
            const std::function<void(bool, int)> &progress)
        : m_rows(rows), m_s(settings), m_services(services), m_progress(progress)
    {
    }

    // Empty when the queue went through, else the stop message.
    QString run(const RefineQueue &queue, const Side &side, BatchRefineResult &result)
    {
        const bool gateway = side.service == Service::Gateway;
        if (m_progress)
            m_progress(side.sender, 0);
        QString answer;
        if (gateway) {
            answer = m_services.gatewayBatch ? m_services.gatewayBatch(m_s.cjContract, u" "_s, m_s.hdNetwork,
                                                                       queue.rowKeys, queue.addresses)
                                             : QString();
        } else {
            const QString kind = side.service == Service::GtxHome ? u"H"_s : u"P"_s;
            const ServiceAccount account = batchRefinementAccount();
            answer = m_services.gtxBatch
                         ? m_services.gtxBatch(account.id, account.key, kind, queue.rowKeys, queue.addresses)
                         : QString();
        }
        // No answer at all is a failed call, as a DONOT text is.
        if (answer.isEmpty() || isDonot(answer)) {
            QString message = !side.sender ? u" 정제시스템 오류 입니다. ."_s
                              : gateway    ? u" 송화인 정제시스템 오류 입니다. ."_s
                                           : u" 송화인정제시스템 오류 입니다. ."_s;
            // A service that could not be reached says so: the addresses are not at fault.
            const QString cause = m_services.lastFailure ? m_services.lastFailure() : QString();
            if (!cause.isEmpty())
                message +=
                    u"\r"_s +
                    platform::unreachableText(gateway ? service::gateway : service::refinement, cause) +
                    u".\r잠시 후 주문서를 다시 불러와 주세요."_s;
            return message;
        }
        result.accepted = true;
        const QStringList pieces = answer.split(u'$');
        const QString reload = side.sender && gateway
                                   ? u" 송화인 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s
                                   : u" 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s;
        if (pieces.size() != queue.addresses.size() + 1)
            return reload;
        // Every record must find its row before any is written, so a stop leaves the rows as they were.
        if (m_rowOf.isEmpty()) {
            for (int r = m_rows.count() - 1; r >= 0; --r)
                m_rowOf.insert(m_rows.rowNumber(r), r); // the first row of a number wins
        }
        QList<int> targets;
        QList<QStringList> records;
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            const QStringList f = pieces.at(i).split(u'|');
            bool ok = false;
            const int number = field(f, gateway ? 12 : 11).trimmed().toInt(&ok);
            const int row = ok ? m_rowOf.value(number, -1) : -1;
            if (row < 0)
                return u" 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s;
            targets << row;
            records << f;
        }
        int shown = -100;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (side.sender)
                sender(targets.at(i), records.at(i), gateway);
            else
                consignee(targets.at(i), records.at(i), side.service);
            const int percent = int((i + 1) * 100 / pieces.size()) - 2;
            if (m_progress && percent != shown) {
                shown = percent;
                m_progress(side.sender, percent);
            }
        }
        return {};
    }

private:
    void sender(int row, const QStringList &f, bool gateway)
    {
        const QString word = field(f, 0).toUpper();
        if (word == (gateway ? u"SUCCESS"_s : u"OK"_s)) {
            QString zip;
            if (gateway)
                zip = field(f, 10).trimmed().isEmpty() ? field(f, 11) : field(f, 10);
            else
                zip = gtxZip(f, m_s.courier, u"02"_s);
            m_rows.setValue(row, u"SNDZIP"_s, zip);
            if (m_rows.value(row, u"SNDAD1"_s).isEmpty() || m_rows.value(row, u"SNDZIP"_s).isEmpty())
                m_rows.addError(row, u"송화인주소오류"_s);
        } else {
            if (!gateway)
                m_rows.setValue(row, u"SNDZIP"_s, QString());
            m_rows.addError(row, u"송화인정제주소오류"_s);
        }
    }

    void consignee(int row, const QStringList &f, Service service)
    {
        const QString word = field(f, 0).toUpper();
        if (service == Service::Gateway) {
            if (word != u"SUCCESS"_s) {
                m_rows.addError(row, u"정제주소오류"_s);
                return;
            }
            const QString zip = field(f, 10).trimmed().isEmpty() ? field(f, 11) : field(f, 10);
            const QString jeju = field(f, 8).isEmpty() ? u"0"_s : field(f, 8);
            const QString ferry = field(f, 9).isEmpty() ? u"0"_s : field(f, 9);
            QString message = field(f, 15);
            message.remove(u'[');
            message.remove(u']');
            message.remove(u'$');
            m_rows.setValue(row, u"OWNZIP"_s, zip);
            const ResultGridLayout &layout = m_rows.layout();
            if (layout.jejuColumn() > 0) {
                const bool fixedFare = jeju != u"0"_s && m_s.jejuFare != u"0"_s && !m_s.jejuFare.isEmpty();
                m_rows.setCell(row, layout.jejuColumn(), fixedFare ? m_s.jejuFare : jeju);
            }
            if (layout.ferryColumn() > 0)
                m_rows.setCell(row, layout.ferryColumn(), ferry);
            if (message == u"배송불가"_s)
                m_rows.addError(row, u"배송불가권역"_s);
            if (m_s.closedZips.contains(zip))
                m_rows.addError(row, u"배송불가권역"_s);
            addressError(row);
            return;
        }
        const bool home = service == Service::GtxHome;
        if (word != u"OK"_s) {
            if (!home)
                m_rows.setValue(row, u"OWNZIP"_s, QString());
            m_rows.addError(row, u"정제주소오류"_s);
            return;
        }
        const QString zip = gtxZip(f, m_s.courier, home ? u"01"_s : u"02"_s);
        m_rows.setValue(row, u"OWNZIP"_s, zip);
        if (home) {
            if (m_s.closedZips.contains(zip))
                m_rows.addError(row, u"배송불가권역"_s);
            if (m_s.courier == u"12"_s && m_s.courierServes &&
                !m_s.courierServes(m_s.courier, m_rows.value(row, u"OWNZIP"_s))) {
                // Written alone it keeps its trailing blank; appended it loses it.
                if (m_rows.hasErrors(row))
                    m_rows.addError(row, u"배송불가 우편번호권역"_s);
                else
                    m_rows.setErrors(row, u"배송불가 우편번호권역 "_s);
            }
            addressError(row);
        } else {
            addressError(row);
            if (m_s.closedZips.contains(zip))
                m_rows.addError(row, u"배송불가권역"_s);
            if (m_s.courier == u"02"_s && m_s.nextDayErrors && wf_post_dosan(zip, m_s.nextDayOffZips))
                m_rows.addError(row, u"익일배송불가예정"_s);
        }
    }

    void addressError(int row)
    {
        if (m_rows.value(row, u"OWNAD1"_s).isEmpty() || m_rows.value(row, u"OWNZIP"_s).isEmpty())
            m_rows.addError(row, u"주소오류"_s);
    }

    OrderRows &m_rows;
    const BatchRefineSettings &m_s;
    const AddressServices &m_services;
    const std::function<void(bool, int)> &m_progress;
    QHash<int, int> m_rowOf; // row number (COLROW) -> grid row
};

} // namespace

BatchRefineResult refineBatches(OrderRows &rows, const RefineQueue &senders, const RefineQueue &consignees,
                                const BatchRefineSettings &settings, const AddressServices &services,
                                const std::function<void(bool senderSide, int percent)> &progress)
{
    BatchRefineResult result;
    Refiner refiner(rows, settings, services, progress);
    const bool gateway = settings.courier == u"06"_s;
    if (!senders.isEmpty()) {
        const Side side{true, gateway ? Service::Gateway : Service::GtxPost};
        result.stopMessage = refiner.run(senders, side, result);
        if (result.stopped()) {
            result.accepted = false;
            return result;
        }
    }
    if (!consignees.isEmpty()) {
        static const QStringList homeCouriers{u"04"_s, u"44"_s, u"01"_s, u"12"_s};
        const Service service = gateway                                   ? Service::Gateway
                                : homeCouriers.contains(settings.courier) ? Service::GtxHome
                                                                          : Service::GtxPost;
        result.stopMessage = refiner.run(consignees, {false, service}, result);
        if (result.stopped())
            result.accepted = false;
    }
    return result;
}

} // namespace generation
