#pragma once

#include "customers/tfas1000x.h"

class QCheckBox;

// The zip-code search of the generation grid's address cells: the usual
// search, and "우편번호만 입력", remembered per user ("chkzipitem"), which
// makes a double click on a match give its zip code alone at once.
class TfLI5770 : public TfAS1000X
{
    Q_OBJECT
public:
    TfLI5770();

    framework::ZipAddress chosenAddress() const override;

    QCheckBox *chk_zip = nullptr;

protected:
    bool takesZipOnly() const override;
    void FormShow(QObject *Sender) override;
};
