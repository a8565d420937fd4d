#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The requests and replies of the address-search service, without widgets.
// A search is an HTTP GET of the service's prefix (an address ending with its
// keyword parameter) followed by the keyword; the reply is a JSON object
// whose first member is the service's status and whose member "result" lists
// the matches with the text members "zipcde", "rAddr" (road-name address) and
// "jAddr" (parcel-number address).
namespace customers {

// One match of a search.
struct FoundAddress
{
    QString zip;
    QString road;   // road-name address
    QString parcel; // parcel-number address

    bool operator==(const FoundAddress &) const = default;
};

// The request: the prefix followed by the trimmed keyword whose blanks become
// "+"; every other character of the keyword is percent-encoded (UTF-8), so a
// keyword cannot add parameters to the request.
QUrl addressSearchUrl(const QString &prefix, const QString &keyword);

// The form check of an answer: the text after its first "{" (the whole text
// without one), cut at its first ",", must hold a name and a value separated
// by ":". An answer without that form counts as a failed request.
bool hasReplyForm(const QString &reply);

struct AddressReply
{
    enum Kind {
        Matches,    // a JSON object: the matches in order (none without "result")
        NotAnObject // JSON, but an array or a plain value
    };
    Kind kind = Matches;
    QList<FoundAddress> addresses;
};

// Reads an answer that has the form. Text that is no JSON reads as an object
// without matches; the list ends at the first element that is no object.
AddressReply readAddressReply(const QString &reply);

// The bracketed reference part of a road-name address: with fewer than two
// "(" and "[" in all, the text from the first "(" to the first ")" that
// follows it, brackets included; else empty.
QString bracketPart(const QString &roadAddress);

} // namespace customers
