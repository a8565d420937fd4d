#pragma once

// The corpus of order workbooks written by other programs (tests/data/workbooks,
// made by its make_corpus.py) and what each of their cells must read as.

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// sheet -> cell name ("B4") -> text; "<formula>" for a formula without a result
using CorpusCells = QMap<QString, QMap<QString, QString>>;

inline QString corpusPath(const QString &file)
{
    return QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/workbooks/") + file;
}

// Every corpus file, by name, with what expected.tsv says of its cells.
inline QMap<QString, CorpusCells> allCorpusExpectations()
{
    QMap<QString, CorpusCells> out;
    QFile f(corpusPath(QStringLiteral("expected.tsv")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList p = line.split(u'\t');
        if (p.size() == 4)
            out[p.at(0)][p.at(1)][p.at(2)] =
                QString(p.at(3)).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return out;
}

// The files that hold the one order workbook (its sheets 주문서 and 메모) as each writer wrote it.
inline QMap<QString, CorpusCells> corpusExpectations()
{
    QMap<QString, CorpusCells> orders = allCorpusExpectations();
    orders.removeIf([](const auto &file) {
        return !file.value().contains(QStringLiteral("주문서")) ||
               !file.value().contains(QStringLiteral("메모"));
    });
    return orders;
}
