#pragma once

#include <QObject>

#include <atomic>

namespace testing_support {

/// Requests that the test servers of this process keep unanswered on purpose (an answer
/// held until the test releases it, or one that never comes): a shot that waits for the
/// answers on their way waits for these no more than the test does.
inline std::atomic<int> &withheldAnswers()
{
    static std::atomic<int> count{0};
    return count;
}

/// Counts one withheld answer for as long as it lives: a child of the connection that waits
/// for it, so that a connection gone takes its count along.
class WithheldAnswer : public QObject
{
public:
    explicit WithheldAnswer(QObject *connection)
        : QObject(connection)
    {
        ++withheldAnswers();
    }
    ~WithheldAnswer() override { --withheldAnswers(); }
};

} // namespace testing_support
