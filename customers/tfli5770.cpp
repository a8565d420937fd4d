/*
 * Extends the postal code search with a check box for taking the postal code alone, remembers its
 * state in the registry and passes it on with the chosen address.
 */
#include "tfli5770.h"

#include "framework/formclasses.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5770>(u"TfLI5770"_s);

namespace {

const platform::RegistrySetting kZipOnly{SettingsKey, u"chkzipitem"_s};

} // namespace

TfLI5770::TfLI5770() : TfAS1000X(u"LI5770"_s, u"우편번호검색"_s)
{
    chk_zip = new QCheckBox(u"우편번호만 입력"_s, this);
    chk_zip->setObjectName(u"chk_zip"_s);
    // Under the keyword's example, above the pages.
    body()->insertWidget(body()->indexOf(page1), chk_zip);
    // clicked fires on user action only, so the setChecked in FormShow does not write the setting
    // back.
    connect(chk_zip, &QCheckBox::clicked, this,
            [this](bool checked) { kZipOnly.write(checked ? u"Y"_s : u"N"_s); });
}

void TfLI5770::FormShow(QObject *Sender)
{
    // Restored before the base class shows the form; a value other than "Y" leaves the box
    // unchecked.
    chk_zip->setChecked(kZipOnly.read() == u"Y"_s);
    TfAS1000X::FormShow(Sender);
}

framework::ZipAddress TfLI5770::chosenAddress() const
{
    framework::ZipAddress chosen = TfAS1000X::chosenAddress();
    chosen.zipOnly = chk_zip->isChecked();
    return chosen;
}

bool TfLI5770::takesZipOnly() const
{
    return chk_zip->isChecked();
}
