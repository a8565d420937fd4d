/*
 * Adds a layout type to J117 for the customer in mCuscde, which the opener has to set before the
 * name is submitted. Button1Click drives it all: it checks the name, obtains the next number and
 * the customer's catalogue, and inserts the row. If OwnForm is still there, the new number and
 * name go into its edits and its search is run. The window closes only after a successful insert;
 * every refusal or failure leaves it open with the typed name.
 */
#include "tfle1118x.h"

#include "customers/layoutkind.h"
#include "customers/tfle1118.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Adds the form under its class name during static initialisation; the variable exists only to
// make that call happen.
static const bool registered = framework::formclasses::add<TfLE1118X>(u"TfLE1118X"_s);

TfLE1118X::TfLE1118X(QWidget *parent) : TSuperForm(u"LE1118X"_s, u"레이아타입등록"_s, parent)
{
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 1});
    MR->setFieldColumns(2);
    Label1 = new QLabel(u"타입명을 등록해 주세요."_s, MR);
    Label1->setFont(framework::fonts::screen());
    MR->addWidget(Label1, {}, 2);
    MR->nextRow();
    laynme_SA = new QLineEdit(MR);
    laynme_SA->setObjectName(u"laynme_SA"_s);
    laynme_SA->setFont(framework::fonts::screen());
    laynme_SA->setMaxLength(30);
    // Wide enough for thirty digits of the current font, matching the maximum length.
    laynme_SA->setMinimumWidth(QFontMetrics(laynme_SA->font()).horizontalAdvance(u'0') * 30);
    MR->addWidget(laynme_SA);
    Button1 = new QPushButton(u"등록"_s, MR);
    Button1->setObjectName(u"Button1"_s);
    Button1->setFont(framework::fonts::screen());
    MR->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TfLE1118X::Button1Click);
    connect(laynme_SA, &QLineEdit::returnPressed, this, &TfLE1118X::Button1Click);
    body()->addWidget(MR);
}

void TfLE1118X::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    laynme_SA->setFocus();
}

QString TfLE1118X::FindSpecialChar(const QString &name)
{
    // The order of the list, not of the name, decides which character is reported: "a.b@c" yields
    // "@". The blank is in the list as well, so "A B" is refused, while blanks at the ends pass
    // because the caller trims first.
    static const QStringList refused{u"@"_s,  u"~"_s, u"%"_s, u"^"_s, u"*"_s, u"^"_s, u"$"_s, u"("_s, u")"_s,
                                     u"\\"_s, u"|"_s, u"["_s, u"]"_s, u";"_s, u":"_s, u"?"_s, u"."_s, u"<"_s,
                                     u">"_s,  u","_s, u" "_s, u"/"_s, u"+"_s, u"&"_s, u"%"_s, u"="_s};
    for (const QString &c : refused)
        if (name.contains(c))
            return c;
    return {};
}

void TfLE1118X::Button1Click()
{
    const QString typed = laynme_SA->text();
    const QString name = typed.trimmed();
    const QString special = FindSpecialChar(name);
    if (!special.isEmpty()) {
        ShowMessageDlg(u"특수문자:'"_s + special + u"'빼주세요.."_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        return;
    }
    if (name.isEmpty()) {
        ShowMessageDlg(u"타입명을 등록해 주세요."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    // Number and catalogue are both obtained before anything is written, so a failure in either
    // leaves J117 unchanged.
    const platform::Result<int> next = customers::nextLayoutNumber(fKDM->db, mCuscde, 900);
    if (!next) {
        ShowMessageDlg(next.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const platform::Result<customers::LayoutKind> kind = customers::customerLayoutKind(fKDM->db, mCuscde);
    if (!kind) {
        ShowMessageDlg(kind.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const int number = *next;
    TXDataset insert(fKDM->db);
    insert.setSQL(u" INSERT INTO J117 ( CUSCDE, CUSSLN, LAYNME, JOBTAB) values ( :CUSCDE, :CUSSLN, :LAYNME, "
                  u":JOBTAB ) "_s);
    insert.setParam(u"CUSCDE"_s, mCuscde);
    insert.setParam(u"CUSSLN"_s, number);
    insert.setParam(u"LAYNME"_s, typed);
    insert.setParam(u"JOBTAB"_s, kind->catalogue);
    if (!insert.ExecSQL()) {
        ShowMessageDlg(insert.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // OwnForm is a QPointer and turns null when the matching screen is destroyed, so the new type
    // is still stored if that screen has gone.
    if (OwnForm) {
        OwnForm->CUSSLN_SA->setText(QString::number(number));
        OwnForm->CUSSLNDSC_SA->setText(typed);
        OwnForm->wf_Find_CA();
    }
    setModalResult(mrOk);
    close();
}
