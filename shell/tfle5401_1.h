#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfLE5401;

// "게시판 조회": one post of the notice board. Its author edits it (title,
// text, a new attachment); everybody reads it and downloads its attachment.
class TfLE5401_1 : public QDialog
{
    Q_OBJECT
public:
    TfLE5401_1(TfLE5401 *owner, int row, qint64 post);

    QLineEdit *Edit1 = nullptr;      // title
    QPlainTextEdit *Memo1 = nullptr; // content
    QLineEdit *Edit3 = nullptr;      // date YYYY-MM-DD
    QLineEdit *Edit4 = nullptr;      // author
    QLineEdit *Edit5 = nullptr;      // attachment name
    QLineEdit *Edit2 = nullptr;      // newly chosen file
    QPushButton *btnOpen = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnDown = nullptr;

    void btnOpenClick();
    void btnSaveClick();
    void btnDownClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void message(const QString &text);

    TfLE5401 *ownForm = nullptr;
    int g_Row = -1;
    qint64 g_BASSER = 0;
    QString m_author;
    QString m_shownText; // the content as the box shows it, to tell an edit from the load
    // The post as read (or last saved here): what its update is guarded by.
    QString m_readTitle;
    QString m_readText;
    QString m_readFile;
    bool m_shown = false;
};
