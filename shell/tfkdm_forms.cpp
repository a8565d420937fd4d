/*
 * Opens program screens by class name and breaks text into lines by its measured pixel width. A
 * screen already open in the main window is brought forward rather than created twice.
 */
#include "tfkdm_forms.h"

#include "framework/formclasses.h"
#include "framework/mainform.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

using namespace Qt::StringLiterals;

QString gm_PrintForm_Show(const QString &aId)
{
    if (!framework::formclasses::isRegistered(aId))
        return {};
    framework::MainForm *main = framework::mainForm();
    if (main) {
        const QList<QWidget *> open = main->openScreens();
        // Walks the list from its end, so the last matching screen wins.
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            if (QString::fromLatin1((*it)->metaObject()->className()) == aId) {
                main->activateScreen(*it);
                return {};
            }
        }
    }
    QWidget *form = framework::formclasses::create(aId);
    if (!form)
        return {};
    if (main) {
        main->openScreen(form);
    } else {
        // Without a main window nothing else takes the form over, so it deletes itself when
        // closed.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    return {};
}

namespace {

// Length of the shortest prefix whose width reaches the limit; 0 when only the
// whole text (or nothing) does.
qsizetype cutPoint(const QString &text, int width, const QFontMetrics &fm)
{
    for (qsizetype n = 1; n < text.size(); ++n) {
        if (fm.horizontalAdvance(text.left(n)) >= width)
            return n;
    }
    return 0;
}

} // namespace

QStringList gm_cutCheck(const QString &str, int rwidth, int rfontsize, const QString &afontname)
{
    QStringList lines;
    if (str.isEmpty())
        return lines;
    QFont font(afontname);
    font.setPointSize(rfontsize == 0 ? 9 : rfontsize);
    const QFontMetrics fm(font);
    QString rest = str;
    // With characters 10 pixels wide and rwidth 30, "ABCDEFG" gives "ABC", "DEF" and "G". A cut
    // takes at least one character, so the loop ends even for a width of 0.
    for (qsizetype n = cutPoint(rest, rwidth, fm); n > 0 && rest.size() > n; n = cutPoint(rest, rwidth, fm)) {
        lines.append(rest.left(n));
        rest.remove(0, n);
    }
    if (!rest.isEmpty())
        lines.append(rest);
    return lines;
}
