/*
 * Checks when strong accelerometer samples count as a shake, and what the feedback flow does once
 * it is told of one. The detector gets its time and its report callback from the fixture, so the
 * series run without real waiting. The flow is built from four steps, for the setting, the folder,
 * the screenshot and the page, which the fixture replaces by coroutines that read its fields.
 * Changing a field therefore changes the next step that runs, even in a flow already made.
 */
#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"

#include "gate.h"
#include "support/await.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A sample of about 3 g and one of about 1 g (the phone lying still).
constexpr double kStrong = 3.0 * 9.80665;
constexpr double kStill = 9.80665;

class ShakeDetectorTest : public ::testing::Test
{
protected:
    // Feeds one strong sample at the given time (ms since the test's start).
    void shakeAt(qint64 ms)
    {
        // The detector asks for the time while it takes a sample, so the clock is set first.
        now = kStart + ms;
        detector.addSample(kStrong, 0, 0);
    }

    // The times in the tests are offsets from this value, which is too large for 32 bits.
    static constexpr qint64 kStart = 1'700'000'000'000;
    qint64 now = kStart;
    int reported = 0;
    // Declared after the two fields that its callbacks use.
    ShakeDetector detector{[this] { return now; }, [this] { ++reported; }};
};

TEST_F(ShakeDetectorTest, SeriesOfShakes)
{
    struct Case
    {
        const char *name;
        std::vector<qint64> shakes;
        int expected;
    };
    // A gap under 500 ms is not counted, one from 500 to 3000 ms carries the series on, and a
    // longer one starts again at 1. For 0, 3500, 5000 the count goes 1, 1, 2 and reports once. For
    // 0, 600, 1200, 1800 it goes 1 to 4 and reports at 2, 3 and 4.
    const std::vector<Case> cases{
        {"one shake", {0}, 0},
        {"400 ms apart count once", {0, 400}, 0},
        {"600 ms apart report", {0, 600}, 1},
        {"exactly 500 ms apart report", {0, 500}, 1},
        {"3.5 s apart start a new series", {0, 3500}, 0},
        {"a third within 3 s of the second reports", {0, 3500, 5000}, 1},
        {"exactly 3 s apart stay in the series", {0, 3000}, 1},
        {"the count is not reset after reporting", {0, 600, 1200, 1800}, 3},
    };
    for (const Case &c : cases) {
        // A detector of its own for each case, since the count would carry over. The report
        // counter belongs to the fixture and is set back by hand.
        ShakeDetector fresh{[this] { return now; }, [this] { ++reported; }};
        reported = 0;
        for (qint64 at : c.shakes) {
            now = kStart + at;
            fresh.addSample(kStrong, 0, 0);
        }
        EXPECT_EQ(reported, c.expected) << c.name;
    }
}

TEST_F(ShakeDetectorTest, WeakSamplesAreIgnored)
{
    // 2.7 g exactly does not count; gravity alone never does.
    const double atThreshold = 2.7 * 9.80665;
    // The steps of 600 ms would make a series, so it is the force alone that keeps the count at 0.
    for (qint64 at : {0, 600, 1200}) {
        now = kStart + at;
        detector.addSample(atThreshold, 0, 0);
        detector.addSample(0, kStill, 0);
    }
    EXPECT_EQ(detector.shakeCount(), 0);
    // The force is taken over all three axes: 1.6 g on each is about 2.77 g.
    shakeAt(2000);
    now = kStart + 2600;
    // The length is 1.6 times the square root of 3, about 2.77, while a single axis at 1.6 would
    // stay below 2.7. It comes 600 ms after the strong sample and so completes a series.
    detector.addSample(1.6 * 9.80665, 1.6 * 9.80665, 1.6 * 9.80665);
    EXPECT_EQ(reported, 1);
}

// The members are public because the failure table changes them through a reference to this class,
// which protected access would not allow from a test's derived class.
class ShakeFeedbackFlowTest : public ::testing::Test
{
public:
    ShakeFeedbackFlow makeFlow()
    {
        return ShakeFeedbackFlow({
            [this]() -> QCoro::Task<bool> { co_return bool(enabled); },
            [this]() -> QCoro::Task<QString> { co_return QString(cacheDir); },
            [this]() -> QCoro::Task<QByteArray> {
                ++screenshots;
                co_return QByteArray(screenshot);
            },
            [this](const QString &path) -> QCoro::Task<> {
                // Noted before the possible failure, so a page that could not be opened still
                // counts as one attempt.
                opened << path;
                if (failNavigation)
                    throw std::runtime_error("no navigator");
                // Keeps the page open until the test opens the gate.
                co_await pageClosed.wait();
            },
        });
    }

    QTemporaryDir dir;
    // Needs the temporary folder, so it has to stay below it.
    QString cacheDir = dir.path();
    bool enabled = true;
    bool failNavigation = false;
    QByteArray screenshot = QByteArray("\x89PNG fake bytes");
    int screenshots = 0;
    QStringList opened;
    Gate pageClosed;
};

TEST_F(ShakeFeedbackFlowTest, OpensTheFeedbackPageWithTheScreenshotFile)
{
    ShakeFeedbackFlow flow = makeFlow();
    // Not awaited yet: the flow runs up to the closed gate and returns, so the checks can follow
    // at once.
    auto first = flow.onPhoneShake();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(flow.isFeedbackOpen());
    // The number runs from 0 to 99 without a leading zero: 7 and 42 match, 07 and 100 do not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/screenshot_file([0-9]|[1-9][0-9])\\.png$")).match(opened.first()).hasMatch())
        << opened.first().toStdString();
    QFile file(opened.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), screenshot);

    // A shake while the page is open does nothing.
    EXPECT_TRUE(testing_support::awaitDone(flow.onPhoneShake()));
    EXPECT_EQ(screenshots, 1);

    // Has to come before the wait, since the first flow ends when its page closes.
    pageClosed.open();
    EXPECT_TRUE(testing_support::awaitDone(std::move(first)));
    EXPECT_FALSE(flow.isFeedbackOpen());
}

TEST_F(ShakeFeedbackFlowTest, TheSettingSwitchesItOffAndAFailedReadCountsAsOn)
{
    {
        // The co_return after the throw makes the first step a coroutine, so the error arrives
        // when its task is awaited and not at the call. The empty screenshot then ends the flow,
        // and the count of 1 shows that it got past the setting.
        ShakeFeedbackFlow unreadable({
            []() -> QCoro::Task<bool> { throw std::runtime_error("no account"); co_return false; },
            [this]() -> QCoro::Task<QString> { co_return QString(cacheDir); },
            [this]() -> QCoro::Task<QByteArray> {
                ++screenshots;
                co_return QByteArray();
            },
            [](const QString &) -> QCoro::Task<> { co_return; },
        });
        EXPECT_TRUE(testing_support::awaitDone(unreadable.onPhoneShake()));
        EXPECT_EQ(screenshots, 1);
        screenshots = 0;
    }
    enabled = false;
    ShakeFeedbackFlow flow = makeFlow();
    EXPECT_TRUE(testing_support::awaitDone(flow.onPhoneShake()));
    EXPECT_EQ(screenshots, 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ShakeFeedbackFlowTest, AFailedStepLeavesShakeToReportWorking)
{
    struct Case
    {
        const char *name;
        std::function<void(ShakeFeedbackFlowTest &)> breakIt;
        int pagesOpened;
    };
    // The second case points at a subfolder that is never created, so writing the file fails.
    const std::vector<Case> cases{
        {"no screenshot bytes", [](ShakeFeedbackFlowTest &t) { t.screenshot.clear(); }, 0},
        {"the file cannot be written", [](ShakeFeedbackFlowTest &t) { t.cacheDir = t.dir.filePath(QStringLiteral("missing")); }, 0},
        {"the page cannot be opened", [](ShakeFeedbackFlowTest &t) { t.failNavigation = true; }, 1},
    };
    for (const Case &c : cases) {
        screenshot = QByteArray("png");
        cacheDir = dir.path();
        failNavigation = false;
        opened.clear();
        ShakeFeedbackFlow flow = makeFlow();
        // Works after the flow is made, because its steps read the fixture's fields when they run.
        c.breakIt(*this);
        EXPECT_TRUE(testing_support::awaitDone(flow.onPhoneShake())) << c.name;
        EXPECT_EQ(opened.size(), c.pagesOpened) << c.name;
        // If this stayed true, later shakes would be ignored.
        EXPECT_FALSE(flow.isFeedbackOpen()) << c.name;

        // The next shake works again.
        screenshot = QByteArray("png");
        cacheDir = dir.path();
        failNavigation = false;
        // The round before left the gate open. It is closed again so that the page of this round
        // stays open until told otherwise.
        pageClosed.close();
        auto next = flow.onPhoneShake();
        // One more than before: 1 for the first two cases, 2 for the third, whose failed attempt
        // was noted as well.
        EXPECT_TRUE(testing_support::waitUntil([&] { return opened.size() == c.pagesOpened + 1; })) << c.name;
        pageClosed.open();
        EXPECT_TRUE(testing_support::awaitDone(std::move(next))) << c.name;
    }
}

} // namespace
