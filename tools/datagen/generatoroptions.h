#pragma once

#include <QString>

namespace datagen {

// What DataGenerator writes. Counts of generated masters are added to the
// active masters the database already holds (the demo's customers, agencies and
// staff get waybills of their own too).
struct GeneratorOptions
{
    quint32 seed = 1;
    QString today;      // 'YYYYMMDD' the data is generated up to; empty: the server's date
    int days = 40;      // receipt dates today - days + 1 .. today
    int waybills = 400; // outgoing and return waybills; follow-ups and scan-only numbers come on top
    int customers = 10;
    int agencies = 6;
    int staffPerAgency = 3; // an agency with fewer staff is topped up to this
    int terminals = 2;
    int salesAgencies = 2;
    int csStaff = 2;
    int csPermille = 100;  // waybills with C/S records, per thousand
    bool showcase = false; // the fixed waybills of the demo customers (db/demo/README.md)

    // A few hundred waybills of the last 40 days with the showcase.
    static GeneratorOptions demo();
    // 200,000 waybills, about 1,000,000 scans, 20,000 waybills with C/S records, 2,000 customers.
    static GeneratorOptions bench();

    // Empty when the options can be generated, else why not (Korean).
    QString validate() const;
};

} // namespace datagen
