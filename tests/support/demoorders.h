#pragma once

// The demo's order files: one workbook per demo customer in that customer's order layout
// (db/demo), every order to an address the demo's services know (demoservices.h), so that each
// loads without an error and generates.
//
//   demoorders::write(folder, &error);   // folder/PX00001_한빛상사.xlsx, ...

#include <QList>
#include <QString>
#include <QStringList>

namespace demoorders {

struct OrderFile
{
    QString customer; // L003.CUSCDE
    QString name;     // L003.CUSNME
    QString courier;  // L003.TAKCDE
    QString layout;   // J117.CUSSLN the file is written for
    QString fileName() const { return customer + u'_' + name + QStringLiteral(".xlsx"); }
};

// The customers with an order file: one of every courier the generation screen routes (01, 02,
// 04, 05, 06, 10, 12, 44), 한빛상사 and 해외구매대행 (customs orders with box quantities).
const QList<OrderFile> &files();
// The waybill numbers a customer's file prints itself, in row order; empty for a customer the
// system or its courier numbers.
QStringList ownNumbers(const QString &customer);
// Every file into folder; false with the reason.
bool write(const QString &folder, QString *error = nullptr);

} // namespace demoorders
