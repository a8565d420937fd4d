#include "orderfields.h"

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

QString wf_daajng_code(const QString &text)
{
    static const QHash<QString, QString> codes = {
        {u"극소"_s, u"01"_s}, {u"소"_s, u"02"_s},   {u"중"_s, u"03"_s},       {u"대"_s, u"04"_s},
        {u"대1"_s, u"04"_s},  {u"특대"_s, u"05"_s}, {u"취급제한"_s, u"06"_s}, {u"대2"_s, u"07"_s},
        {u"1"_s, u"01"_s},    {u"2"_s, u"02"_s},    {u"3"_s, u"03"_s},        {u"4"_s, u"04"_s},
        {u"5"_s, u"05"_s},    {u"6"_s, u"06"_s},    {u"7"_s, u"07"_s},
    };
    return codes.value(text, text);
}

bool wf_daajng_code_chk(const QString &code)
{
    const QString padded = gf_LPadZero(code, 2);
    return padded.size() == 2 && padded >= u"01"_s && padded <= u"07"_s;
}

bool wf_daajng_alpha(const QString &code)
{
    static const QStringList codes = {u"A"_s, u"S"_s, u"E"_s, u"B"_s, u"C"_s, u"D"_s};
    return codes.contains(code);
}

bool wf_daajng_chk3(const QString &code)
{
    return code == u"1" || code == u"2" || code == u"3";
}

bool wf_daajng_chk4(const QString &code)
{
    return wf_daajng_chk3(code) || code == u"4";
}

bool wf_chk_decimal(const QString &text)
{
    const qsizetype n = text.trimmed().size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!((c >= u'0' && c <= u'9') || c == u'.'))
            return false;
    }
    return true;
}

bool wm_chk_English(const QString &rString)
{
    for (const QChar c : rString) {
        if (c < u'A' || c > u'z')
            return false;
    }
    return true;
}

bool convertBoxSize(const QString &courier, QString &value)
{
    if (courier == u"03" || courier == u"05") {
        value = wf_daajng_code(value);
        return wf_daajng_code_chk(value);
    }
    if (courier == u"04" || courier == u"44" || courier == u"12" || courier == u"01") {
        value = value.toUpper();
        return wf_daajng_alpha(value);
    }
    if (courier == u"06") {
        static const QHash<QString, QString> words = {
            {u"소"_s, u"1"_s}, {u"중"_s, u"2"_s}, {u"대"_s, u"3"_s}};
        value = value.toUpper();
        value = words.value(value, value);
        return wf_daajng_chk3(value);
    }
    if (courier == u"07") {
        value = value.toUpper();
        return wf_daajng_chk4(value);
    }
    return true;
}

QStringList collectTexts(const QString &chkbul)
{
    QStringList texts = chkbul.split(u',');
    if (!texts.contains(u"착불"_s))
        texts << u"착불"_s << u"02"_s;
    return texts;
}

namespace {

QString fareClass(const generation::OrderRows &rows, int row, const QStringList &collect)
{
    if (rows.layout().column(u"WIPGBN"_s) <= 0)
        return u"3"_s;
    const QString w = rows.value(row, u"WIPGBN"_s);
    if (w == u"1" || w == u"2" || w == u"3")
        return w;
    return collect.contains(w) ? u"2"_s : u"3"_s;
}

} // namespace

QString wf_dun_count(const generation::OrderRows &rows, const QString &mode, const QStringList &collect,
                     const QList<int> &order)
{
    int c = 0;
    int p = 0;
    const auto count = [&](const QString &cls) { (cls == u"2" ? c : p) += 1; };
    QList<int> walk = order;
    if (walk.isEmpty()) {
        for (int r = 0; r < rows.count(); ++r)
            walk << r;
    }
    if (mode != u"2") {
        for (int r : walk)
            count(fareClass(rows, r, collect));
        return u"%1,%2"_s.arg(c).arg(p);
    }
    QString key;
    QString cls;
    bool credit = false;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        const int r = walk.at(i);
        const QString k = rows.keyword(r);
        if (i > 0 && k != key) {
            count(credit ? u"3"_s : cls);
            credit = false;
        }
        key = k;
        cls = fareClass(rows, r, collect);
        credit = credit || cls == u"3";
    }
    if (!walk.isEmpty())
        count(credit ? u"3"_s : cls);
    return u"%1,%2"_s.arg(c).arg(p);
}

QString wf_dun_count_ban(const generation::OrderRows &rows)
{
    int c = 0;
    int p = 0;
    const bool mapped = rows.layout().column(u"WIPGBN"_s) > 0;
    for (int r = 0; r < rows.count(); ++r) {
        const QString w = mapped ? rows.value(r, u"WIPGBN"_s) : u"2"_s;
        const bool prepaid = w == u"1" || w == u"선불" || w == u"01";
        (prepaid ? p : c) += 1;
    }
    return u"%1,%2"_s.arg(c).arg(p);
}
