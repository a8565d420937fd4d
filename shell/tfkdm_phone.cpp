// Telephone-number and spreadsheet-column conversions of the data module.

#include "tfkdm.h"

using namespace Qt::StringLiterals;

QString TfKDM::gm_telnumer_StringReplace(const QString &atelnum)
{
    QString t = atelnum;
    for (const QChar c : {u'/', u'.', u',', u' ', u':', u'-'})
        t.remove(c);
    // Restores a dropped leading zero: "2-123-4567" becomes "021234567". Texts of 12 or more
    // characters stay as they are, and an empty input comes back as "0".
    if (!t.startsWith(u'0') && t.size() < 12)
        t.prepend(u'0');
    return t;
}

namespace {

// Groups a cleaned number with "-"; empty for a length without a grouping.
QString groupTelNumber(const QString &t)
{
    switch (t.size()) {
    case 9:
        return t.left(2) + u'-' + t.mid(2, 3) + u'-' + t.mid(5, 4);
    case 10:
        // The prefix 02 is one digit shorter than the others, so ten digits split in two ways:
        // 0212345678 gives 02-1234-5678, but 0311234567 gives 031-123-4567.
        if (t.startsWith(u"02"_s))
            return t.left(2) + u'-' + t.mid(2, 4) + u'-' + t.mid(6, 4);
        return t.left(3) + u'-' + t.mid(3, 3) + u'-' + t.mid(6, 4);
    case 11:
        return t.left(3) + u'-' + t.mid(3, 4) + u'-' + t.mid(7, 4);
    default:
        return {};
    }
}

} // namespace

QString TfKDM::gm_telnumer_remake(const QString &atelnum, const QString &aOrgTel)
{
    const QString grouped = groupTelNumber(atelnum);
    return grouped.isEmpty() ? aOrgTel : grouped;
}

QString TfKDM::gm_telnumer_remake1(const QString &atelnum)
{
    const QString grouped = groupTelNumber(atelnum);
    return grouped.isEmpty() ? atelnum : grouped;
}

QString TfKDM::gm_ExlArpaCel_Find(int aCol)
{
    const auto letter = [](int n) { return QChar(u'A' + n - 1); };
    if (aCol >= 1 && aCol <= 26)
        return QString(letter(aCol));
    if (aCol < 27 || aCol > 702)
        return {};
    // Column 28 gives q = 1 and r = 2, so "AB". A multiple of 26 has no remainder letter and
    // borrows from q: 52 gives q = 2 and r = 0, so "AZ", and 702 gives "ZZ".
    const int q = aCol / 26;
    const int r = aCol % 26;
    if (r != 0)
        return QString(letter(q)) + letter(r);
    return QString(letter(q - 1)) + u'Z';
}

int TfKDM::gm_ExlnumericCel_Find(const QString &aCol)
{
    // Position among the capitals, 0 for any other character.
    const auto position = [](QChar c) { return (c >= u'A' && c <= u'Z') ? c.unicode() - u'A' + 1 : 0; };
    if (aCol.isEmpty())
        return 0;
    if (aCol.size() == 1)
        return position(aCol.at(0));
    // "AB" gives 1 * 26 + 2 = 28. Characters after the second are ignored.
    return position(aCol.at(0)) * 26 + position(aCol.at(1));
}
