#pragma once

// The zip-code search dialogs, as every screen that takes an address opens
// them. The dialogs live in the customers library, which registers their
// classes under ZipSearchClassName and EnglishZipSearchClassName
// (framework/formclasses.h) and implements ZipSearchDialog; screens of any
// library open them through askZipAddress():
//
//   framework::ZipSearchRequest request;
//   request.owner = this;
//   request.keyword = OWNAD1_MR->text();          // shown in the keyword field; the search starts on Enter
//   if (const auto found = framework::askZipAddress(request)) {
//       OWNZIP_MR->setText(found->zip);
//       OWNAD1_MR->setText(gf_DelBracket(found->address).trimmed());
//       OWNAD2_MR->setText(found->detail);
//   }

#include <QRect>
#include <QString>
#include <QStringView>
#include <QtPlugin>

#include <optional>

class QWidget;

namespace framework {

inline constexpr QStringView ZipSearchClassName = u"TfAS1000X";
inline constexpr QStringView EnglishZipSearchClassName = u"TfAS1000Y";
inline constexpr QStringView GenerationZipSearchClassName = u"TfLI5770";

// The address the user confirmed.
struct ZipAddress
{
    QString zip; // CUSTZP_MR: the zip code of the chosen match
    QString
        address;    // CUSTAD_MR: its road-name address, the first bracketed part replaced by a blank, trimmed
    QString detail; // CUSTA2_MR: the detail address as typed
    bool zipOnly = false; // the dialog gave the zip code alone ("우편번호만 입력")
};

// What the openers need of a zip-code search dialog.
class ZipSearchDialog
{
public:
    virtual ~ZipSearchDialog() = default;
    // Puts a search text into the keyword field JUUSOO_SA.
    virtual void setKeyword(const QString &keyword) = 0;
    // The result fields after the user confirmed.
    virtual ZipAddress chosenAddress() const = 0;
};

struct ZipSearchRequest
{
    QWidget *owner = nullptr; // the opening screen
    QString keyword;          // put into the keyword field before showing
    bool english = false;     // the English address search (TfAS1000Y)
    // Another zip-code search dialog by its registered class name (the
    // generation grid's "TfLI5770"); empty: ZipSearchClassName or the English one.
    QString className;
    // Where to show it: just below this rectangle (global coordinates; an
    // edited cell), moved left or up as far as needed to stay on the screen.
    // Empty: centred on the main form (on the owner for the English search).
    QRect below;
};

// Shows the dialog modally and answers the confirmed address; empty when the
// user closed it (Esc, the close button). A program without the dialog says
// "개발중인 프로그램이거나 새 버전의 프로그램입니다." and answers empty.
std::optional<ZipAddress> askZipAddress(const ZipSearchRequest &request);

// The free-standing lookup window of the main form's tool button: shown
// without waiting; confirming an address does nothing and the user closes it.
// Null, after the same message, when the dialog is not in the program.
QWidget *showZipSearchWindow(QWidget *owner);

} // namespace framework

Q_DECLARE_INTERFACE(framework::ZipSearchDialog, "parvex.framework.ZipSearchDialog")
