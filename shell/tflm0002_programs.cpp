// Opening screens by program id, the quick waybill search and its day's history.

#include "framework/formclasses.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "framework/trackingscreen.h"
#include "framework/tsuperform.h"
#include "platform/check.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "tflm0002.h"
#include "waybillhistoryfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHistoryKept = 50; // entries kept before an insert; the list shows at most 51

QString classKey(const QString &className)
{
    return className.left(8);
}

QString homeDir()
{
    return platform::RegistrySetting(SettingsKey, u"HomeDir"_s).read();
}

} // namespace

QWidget *TfLM0002::findOpen(const std::function<bool(const QString &hint)> &matches) const
{
    const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        if (QWidget *screen = (*it)->widget(); screen && matches(framework::screenHint(screen)))
            return screen;
    }
    return nullptr;
}

void TfLM0002::programMissing(bool printerHint)
{
    ShowMessageDlg(u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s, dkInformation, {dlgOK}, this,
                   windowTitle());
    if (printerHint)
        ShowMessageDlg(u"출력 프로그램인 경우...\r프린터가 올바로 설치되었는지 확인하세요."_s, dkInformation,
                       {dlgOK}, this, windowTitle());
    showStatus({}, false);
}

void TfLM0002::screenOpened(QWidget *screen)
{
    screen->repaint();
    wf_MenuAdd(screen, framework::screenHint(screen));
    showStatus({}, false);
}

QWidget *TfLM0002::showProgram(const OpenRequest &request)
{
    if (!framework::formclasses::isRegistered(request.key)) {
        programMissing(request.printerHint);
        return nullptr;
    }
    // A screen has at most one window: an open one comes forward.
    if (QWidget *open =
            findOpen([&](const QString &hint) { return classKey(u"Tf"_s + hint) == request.key; })) {
        activateScreen(open);
        hideProgramList();
        return open;
    }
    showStatus(u"Program Loading..."_s, true);
    QWidget *screen = framework::formclasses::create(request.key);
    if (!screen) {
        programMissing(request.printerHint);
        return nullptr;
    }
    framework::setScreenHint(screen, request.hint);
    if (!request.caption.isEmpty())
        screen->setWindowTitle(request.caption);
    if (request.colourBar) {
        const auto *form = qobject_cast<TSuperForm *>(screen);
        if (TkcNavigator *bar = form ? form->kcNavi.data() : nullptr) {
            QPalette pal = bar->palette();
            pal.setColor(QPalette::Window, pal.color(QPalette::Button));
            bar->setPalette(pal);
        }
    }
    if (framework::isPlainWindow(screen))
        openPlainWindow(screen);
    else
        openScreen(screen);
    screenOpened(screen);
    return screen;
}

void TfLM0002::openPlainWindow(QWidget *screen)
{
    // Never found by the one-window rule, which looks at child windows: each
    // call opens another one.
    screen->setParent(this, Qt::Window);
    if (const QScreen *s = this->screen()) {
        QRect frame = screen->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        screen->move(frame.topLeft());
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    hideProgramList();
}

QWidget *TfLM0002::wf_Show_Program(const QString &aName, const TNodeData *aData)
{
    PARVEX_CHECK(aData, return nullptr);
    // The printer hint goes with the print programs, whose id has "R" second.
    return showProgram({.key = classKey(aName),
                        .hint = aData->PROIDD,
                        .caption = aData->PRONME + u"-["_s + aData->PROIDD + u"]"_s,
                        .colourBar = true,
                        .printerHint = aData->PROIDD.mid(1, 1) == u"R"_s});
}

QWidget *TfLM0002::wf_Show_Program_Default(const QString &aName, const QString &aPROIDD,
                                           const QString &aCaption)
{
    return showProgram({.key = classKey(aName),
                        .hint = aPROIDD,
                        .caption = aCaption.isEmpty() ? QString() : aCaption + u"-["_s + aPROIDD + u"]"_s});
}

QWidget *TfLM0002::openProgram(const QString &programId, const QString &caption)
{
    return wf_Show_Program_Default(u"Tf"_s + programId, programId, caption);
}

void TfLM0002::wf_MenuAdd(QWidget *, const QString &) {}

QWidget *TfLM0002::openTracking(const QString &typed, QWidget *owner)
{
    // One number, however it was typed: dashes do not count.
    const QString duncde = gf_DelString(typed, u"-"_s).trimmed();
    const QString className = framework::TrackingClassName.toString();
    if (!framework::formclasses::isRegistered(className)) {
        programMissing(false);
        return nullptr;
    }
    const QString hint = framework::TrackingProgramId.toString() + duncde;
    if (!owner) {
        // One window per number.
        if (QWidget *open = findOpen([&](const QString &h) { return u"Tf"_s + h == className + duncde; })) {
            activateScreen(open);
            hideProgramList();
            return open;
        }
    }
    showStatus(u"Program Loading..."_s, true);
    QWidget *screen = framework::formclasses::create(className);
    auto *tracking = qobject_cast<framework::TrackingScreen *>(screen);
    PARVEX_CHECK(tracking, delete screen; programMissing(false); return nullptr);
    if (!owner) {
        framework::setScreenHint(screen, hint);
        screen->setWindowTitle(u"배송추적조회-["_s + framework::TrackingProgramId + u"]"_s + duncde);
    }
    openScreen(screen);
    tracking->displayWaybill(duncde);
    screen->repaint();
    if (!owner) {
        if (QLineEdit *field = tracking->waybillField()) {
            field->setFocus();
            field->selectAll();
        }
    }
    wf_MenuAdd(screen, hint);
    showStatus({}, false);
    if (owner) {
        // Freed with the screen that opened it.
        QPointer<QWidget> window = screen;
        connect(owner, &QObject::destroyed, this, [window] {
            if (!window)
                return;
            if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
                sub->close();
            else
                window->close();
        });
    } else {
        wf_AddDuncde(duncde);
    }
    return screen;
}

void TfLM0002::EdtDuncdeSearch()
{
    const QString text = EdtDuncde->currentText().trimmed();
    if (text.isEmpty())
        return;
    openTracking(text, nullptr);
}

void TfLM0002::wf_AddDuncde(const QString &aDUNCDE)
{
    if (aDUNCDE.isEmpty() || EdtDuncde->findText(aDUNCDE, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return;
    // The file is best effort: the search goes on without it.
    shell::WaybillHistoryFile::append(homeDir(), historyDate(), aDUNCDE);
    const QString typed = EdtDuncde->currentText();
    if (EdtDuncde->count() > kHistoryKept)
        EdtDuncde->removeItem(kHistoryKept);
    EdtDuncde->insertItem(0, aDUNCDE);
    EdtDuncde->setCurrentIndex(-1);
    EdtDuncde->setEditText(typed);
}

void TfLM0002::wf_LoadDuncde()
{
    const QStringList numbers = shell::WaybillHistoryFile::load(homeDir(), historyDate());
    EdtDuncde->clear();
    for (const QString &number : numbers)
        EdtDuncde->insertItem(0, number);
    EdtDuncde->setCurrentIndex(-1);
    EdtDuncde->setEditText(QString());
}
