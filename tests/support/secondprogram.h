#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// A second program on the test's database, as a second user's program beside
// the first: the test executable started again, attached to the test's
// databases, running only the routine the test names, with its values in the
// environment.
//
//   int saveRemark() // in the second program: 0 when it did its part
//   {
//       ScreenFixture f;
//       if (!f.setUp()) return 1;
//       ... open the screen, type qEnvironmentVariable("REMARK"), press F4 ...
//       return stored ? 0 : 1;
//   }
//   PARVEX_TEST_MAIN_WITH_SECOND_PROGRAMS(tst_X, {{u"saveRemark"_s, saveRemark}})
//
//   SecondProgram other(u"saveRemark"_s, {{u"REMARK"_s, u"파손"_s}});
//   QVERIFY2(other.run(), qPrintable(other.output()));
class SecondProgram
{
public:
    using Routine = std::function<int()>;
    using Routines = QHash<QString, Routine>;

    SecondProgram(const QString &routine, const QHash<QString, QString> &values);
    // Starts it and waits until it ends; true when the routine returned 0.
    bool run(int timeoutMs = 60000);
    // What it printed, for the failure message.
    QString output() const { return m_output; }

    // The main's part: in a second program, the routine asked for and its
    // result; otherwise nothing, and the tests run.
    static std::optional<int> runIfAsked(const Routines &routines);

private:
    QString m_routine;
    QHash<QString, QString> m_values;
    QString m_output;
};

#define PARVEX_TEST_MAIN_WITH_SECOND_PROGRAMS(TestObject, ...)                                               \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        if (const std::optional<int> second = SecondProgram::runIfAsked(__VA_ARGS__))                        \
            return *second;                                                                                  \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
