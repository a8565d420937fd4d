#pragma once

#include "framework/tsuperform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TkcEdit;

// The scan dialog of the return warehousing: a scan gun types a waybill
// number and Enter, and the parcel becomes one return scan (M007) of the
// chosen or the waybill's own customer; the counter shows the scans of this
// session.
class TfLE5114W : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLE5114W(QWidget *owner = nullptr);

    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

    void DUNCDE_SAKeyDown();
    void YOOGUM_SAKeyDown();
    void SNDNME_SAKeyDown();
    void CUSCDE_SAKeyDown();
    void chk_yooClick();
    void chk_sndClick();

    // The rows added since the dialog opened.
    int count() const { return m_count; }

    QWidget *OwnForm = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    QWidget *courierPanel = nullptr;
    TkcEdit *TAKCUS_SA = nullptr;
    TkcEdit *TAKNME_SA = nullptr;
    QComboBox *CUSCDE_SA = nullptr;
    QGroupBox *radio = nullptr;
    QRadioButton *radioCollect = nullptr; // "착지신용", item 0
    QRadioButton *radioPrepaid = nullptr; // "선 불", item 1
    QCheckBox *chk_yoo = nullptr;
    TkcEdit *YOOGUM_SA = nullptr;
    QCheckBox *chk_snd = nullptr;
    TkcEdit *SNDNME_SA = nullptr;
    QCheckBox *cxgo = nullptr;
    QLabel *label3 = nullptr;
    QPushButton *Exit_SA = nullptr;
    QPushButton *cxButton1 = nullptr;

private:
    void info(const QString &text, QWidget *focus);
    bool customerValid() const;
    // Adds the scanned parcel; false after a refusal (told, focus set).
    bool addRow();

    int m_count = 0;
};
