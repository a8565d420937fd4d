#pragma once

#include <QTimer>

// The main form's idle timer. It knows how long the program has had no mouse
// or keyboard input: one application-wide event filter, installed by the
// first live timer and removed by the last, notes the time of every input
// event that reaches any window of this program (input to other programs
// never reaches it).
class TbizTimer : public QTimer
{
    Q_OBJECT
    Q_PROPERTY(int IdleTime READ IdleTime WRITE setIdleTime)
public:
    explicit TbizTimer(QObject *AOwner = nullptr);
    ~TbizTimer() override;

    // Milliseconds since the last input.
    int IdleTime() const;
    // Sets the last input to the given value plus now (so -n makes the
    // program n milliseconds idle).
    void setIdleTime(int value);

    // Whether an idle time of idleMs reaches limitSeconds: the idle seconds
    // rounded to the nearest whole number, halves to the even neighbour.
    static bool reaches(qint64 idleMs, int limitSeconds);
};
