#pragma once

// How the result grid's zip columns ask for an address: the generation's zip
// search dialog (TfLI5770, by its class name through framework::askZipAddress),
// opened modally with a keyword; tests install their own answer.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace generation {

// What the user chose in the zip search.
struct ZipChoice
{
    QString zip;           // CUSTZP_MR
    QString roadAddress;   // CUSTAD_MR
    QString detailAddress; // CUSTA2_MR
    bool zipOnly = false;  // "우편번호만 입력" was ticked
};

// Opens the search over owner with the keyword in its search field; nothing
// when the user cancelled.
using ZipSearchOpener = std::function<std::optional<ZipChoice>(QWidget *owner, const QString &keyword)>;
// Installs the opener for the whole process; returns the one it replaces.
ZipSearchOpener setZipSearchOpener(ZipSearchOpener opener);
// Asks through the installed opener; nothing when none is installed.
std::optional<ZipChoice> askZip(QWidget *owner, const QString &keyword);

} // namespace generation
