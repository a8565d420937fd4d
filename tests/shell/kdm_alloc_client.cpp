// A client program of its own that takes waybill numbers, reservations and
// batch numbers through the data module, one line of output per allocation:
//   N <number>        a waybill number
//   F <fix> <serial>  the first of a reserved run
//   B <batch>         a batch number
//   E <reason>        nothing handed out
// "hold" only takes the number-block lock and waits to be killed.
//
// kdm_alloc_client DATA_URI LOCK_URI USER MODE COUNT [ROWS]
// (the password comes from PARVEX_TEST_PASSWORD)

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

#include "framework/session.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace {

void out(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fputs(
            "usage: kdm_alloc_client DATA_URI LOCK_URI USER numbers|fix|batch|mixed|hold COUNT [ROWS]\n",
            stderr);
        return 2;
    }
    TfKDM kdm;
    const QString client = u"alloc-client-%1"_s.arg(QCoreApplication::applicationPid());
    for (TRemoteDBDatabase *c : {kdm.db, kdm.db_Lock}) {
        c->setUserName(args.at(3));
        c->setPassword(qEnvironmentVariable("PARVEX_TEST_PASSWORD"));
        c->setClientId(client);
    }
    kdm.db->setServerUri(args.at(1));
    kdm.db_Lock->setServerUri(args.at(2));
    gLoginOK = u"Y"_s;

    const QString mode = args.at(4);
    const int count = args.at(5).toInt();
    const int rows = args.size() > 6 ? args.at(6).toInt() : 1;
    const QString customer = u"CONC"_s;
    const QString day = u"20240301"_s;

    if (mode == u"hold"_s) {
        TXDataset lock(kdm.db_Lock);
        lock.setSQL(u"lock tables J110 write, J110 AS A READ "_s);
        if (!lock.ExecSQL()) {
            out(u"E "_s + lock.lastError());
            return 1;
        }
        out(u"LOCKED"_s);
        for (;;)
            QThread::sleep(1);
    }

    for (int i = 0; i < count; ++i) {
        if (mode == u"numbers"_s || mode == u"mixed"_s) {
            const QString n = kdm.gm_LastSongJangNumber(u"04"_s, u"3"_s, 1);
            out(n.isEmpty() ? u"E "_s + kdm.counterError() : u"N "_s + n);
        }
        if (mode == u"fix"_s) {
            qint64 fix = 0;
            qint64 ser = 0;
            kdm.gm_LastSongJangNumber_Fix(u"04"_s, u"3"_s, rows, fix, ser);
            out(ser == 0 ? u"E "_s + kdm.counterError() : u"F %1 %2"_s.arg(fix).arg(ser));
        }
        if (mode == u"batch"_s || mode == u"mixed"_s) {
            const QString b = kdm.gm_MaxChh_Find(customer, day);
            out(b.isEmpty() ? u"E "_s + kdm.counterError() : u"B "_s + b);
        }
    }
    out(u"DONE"_s);
    return 0;
}
