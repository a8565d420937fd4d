#pragma once

#include <QMainWindow>

class QMdiArea;

// The main form: the MDI frame window of the program. Screens are its MDI
// children; it lives for the whole run.
class TfLM0002 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfLM0002(QWidget *parent = nullptr);
    ~TfLM0002() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }

private:
    QMdiArea *m_mdiArea = nullptr;
};
