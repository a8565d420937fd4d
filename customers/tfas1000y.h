#pragma once

#include "customers/tfas1000x.h"

// The English address search: the same dialog asking the address-search
// service's English search (AddressSearch/ServiceUrl of the installation and
// its path "/apijuso/jusoApi_eng.asp?keyword="). A search without matches
// shows an empty list without a message, and Esc does not close it.
class TfAS1000Y : public TfAS1000X
{
    Q_OBJECT
public:
    TfAS1000Y() = default;

protected:
    QString searchPrefix() const override;
    bool reportsNoMatches() const override { return false; }
    bool closesOnEscape() const override { return false; }
};
