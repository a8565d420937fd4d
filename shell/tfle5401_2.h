#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfLE5401;

// "공지사항 입력": a new post of the notice board, with an optional attached
// file that is uploaded before the post is written.
class TfLE5401_2 : public QDialog
{
    Q_OBJECT
public:
    explicit TfLE5401_2(TfLE5401 *owner);

    QLineEdit *Edit1 = nullptr;       // title
    QPlainTextEdit *memo1 = nullptr;  // content
    QLineEdit *Edit2 = nullptr;       // chosen file
    QPushButton *btnLoad = nullptr;   // 불러오기
    QPushButton *btnInsert = nullptr; // 입력
    QPushButton *btnClose = nullptr;  // 닫기

    void btnLoadClick();
    void btnInsertClick();

private:
    TfLE5401 *ownForm = nullptr;
};
