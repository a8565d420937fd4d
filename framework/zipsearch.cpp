/*
 * Creates a zip-code search dialog by its registered class name, places it and shows it either
 * modally or free-standing. Both entry points share the creation and placement helpers; the modal
 * one then reads the address, deletes the form and hands activation and focus back.
 */
#include "zipsearch.h"

#include "formclasses.h"
#include "libmessage.h"
#include "logging.h"
#include "session.h"
#include "tsuperform.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace framework {

namespace {

// A dialog of the given class as the owner's tool window; null, after the
// message of a program not built, when the program has none.
TSuperForm *createDialog(QStringView className, QWidget *owner)
{
    QWidget *w = formclasses::create(className.toString());
    auto *form = qobject_cast<TSuperForm *>(w);
    // The object must be both a TSuperForm, to be shown and run, and a ZipSearchDialog, to
    // exchange keyword and address.
    if (!form || !qobject_cast<ZipSearchDialog *>(form)) {
        qCWarning(lcFramework).noquote() << "no zip-code search dialog" << className.toString();
        delete w;
        ShowMessageDlg(u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s, dkInformation, {dlgOK},
                       owner, owner ? owner->window()->windowTitle() : QString());
        return nullptr;
    }
    form->setParent(owner, Qt::Tool | Qt::WindowStaysOnTopHint);
    return form;
}

void place(QWidget *dialog, const QRect &below, QWidget *centreOn)
{
    const QSize size = dialog->frameGeometry().size();
    QPoint topLeft;
    if (!below.isEmpty())
        topLeft = below.bottomLeft() + QPoint(0, 1);
    else if (centreOn)
        topLeft =
            centreOn->mapToGlobal(centreOn->rect().center()) - QPoint(size.width() / 2, size.height() / 2);
    else
        return;
    QScreen *screen = QApplication::screenAt(topLeft);
    if (!screen)
        screen = centreOn ? centreOn->screen() : QApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // With right() at 1919, a dialog 400 wide at x 1700 moves to 1519.
        if (topLeft.x() + size.width() > area.right())
            topLeft.setX(area.right() - size.width());
        if (topLeft.y() + size.height() > area.bottom())
            topLeft.setY(area.bottom() - size.height());
        // Limiting left and top last keeps the top-left corner in view when the dialog is larger
        // than the area.
        topLeft.setX(qMax(area.left(), topLeft.x()));
        topLeft.setY(qMax(area.top(), topLeft.y()));
    }
    dialog->move(topLeft);
}

} // namespace

std::optional<ZipAddress> askZipAddress(const ZipSearchRequest &request)
{
    // An explicit class name wins over the english flag, which still decides the centring below.
    const QStringView className = !request.className.isEmpty() ? QStringView(request.className)
                                  : request.english            ? EnglishZipSearchClassName
                                                               : ZipSearchClassName;
    TSuperForm *form = createDialog(className, request.owner);
    if (!form)
        return std::nullopt;
    auto *dialog = qobject_cast<ZipSearchDialog *>(form);
    if (!request.keyword.isEmpty())
        dialog->setKeyword(request.keyword);
    place(form, request.below, request.english ? request.owner : gMainForm);
    // The focus goes back where it was, in the window that was active.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Guarded pointers, since widgets may be destroyed while the dialog's event loop runs.
    const QPointer<QWidget> active = QApplication::activeWindow();
    std::optional<ZipAddress> result;
    if (form->ShowModal() == mrOk)
        result = dialog->chosenAddress();
    // ShowModal only hides the form, so the address is read first and the form freed here.
    delete form;
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return result;
}

QWidget *showZipSearchWindow(QWidget *owner)
{
    TSuperForm *form = createDialog(ZipSearchClassName, owner);
    if (!form)
        return nullptr;
    place(form, {}, gMainForm);
    // No modal loop runs here, so by default closing frees the form and the returned pointer dies
    // with it.
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

} // namespace framework
