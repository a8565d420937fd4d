// The address and courier services of the demo (tests/support/demoservices.h): the address search
// of the zip-code search (S103.FIXIP2), the postal, EDI, courier address, gateway and GTX services of
// the address-check library, and the relay's terminal coding, waybill registration and credit-code
// check of the main program, all on one loopback port.
//
//   demo_address_service [PORT [PORTFILE]]   (18082 unless given, 0 a free one; the port it took is
//                                             written to PORTFILE; runs until it is stopped)
//   demo_address_service --write-orders FOLDER   (the demo's order files, demoorders.h)

#include "tests/support/demoorders.h"
#include "tests/support/demoservices.h"
#include "tests/support/fakehttpservice.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--write-orders") {
        QString error;
        if (!demoorders::write(QString::fromLocal8Bit(argv[2]), &error)) {
            std::fprintf(stderr, "demo_address_service: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    const quint16 port = argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : quint16(18082);
    FakeHttpService service(port);
    if (!service.isListening()) {
        std::fprintf(stderr, "demo_address_service: port %u is taken\n", unsigned(port));
        return 1;
    }
    demoservices::serve(service);
    if (argc > 2) {
        QSaveFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(service.port()) + '\n') < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "demo_address_service: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return app.exec();
}
