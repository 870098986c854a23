// The Tempo Log Time form's issue picker offscreen against the fake Data Center site, whose
// issue search answers 50 issues to every text. Smoothness: with a spinner turning over the
// open sheet, the longest gap between frames while ten characters are typed into its search,
// one every few frames, each answer arriving while the next is typed, until the last answer's
// rows are drawn; against the idle sheet's median frame interval.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>

namespace {

using bench::itemNamed;
using bench::median;
using bench::spinUntil;

constexpr int kIssues = 50;
const QString kTyped = QStringLiteral("tempo work");

/// Jira's issue picker answer: the current search's 50 issues.
QByteArray pickerAnswer()
{
    namespace json = boost::json;
    json::array issues;
    for (int i = 1; i <= kIssues; ++i)
        issues.push_back(json::object{{"key", "TEMPO-" + std::to_string(i)},
                                      {"keyHtml", "TEMPO-" + std::to_string(i)},
                                      {"summaryText", "Tempo work item number " + std::to_string(i) + " of the week"},
                                      {"summary", "Tempo work item number " + std::to_string(i) + " of the week"},
                                      {"img", "/images/icons/issuetypes/task.svg"},
                                      {"id", 20000 + i}});
    const json::object answer{
        {"sections", json::array{json::object{{"label", "Current Search"}, {"id", "cs"}, {"issues", issues}}}}};
    return QByteArray::fromStdString(json::serialize(answer));
}

class TempoPickerBench : public bench::ScreenBench
{
public:
    TempoPickerBench() : ScreenBench(40)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
        const QByteArray answer = pickerAnswer();
        site.route("GET", QStringLiteral("/rest/api/{version}/issue/picker"),
                   [answer](const auto &, const auto &) { return fake_jira::FakeResponse::json(answer); });
    }

    QQuickItem *named(const QString &name) { return itemNamed(window.contentItem(), name); }

    void click(QQuickItem *item)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&window, &release);
    }

    void key(QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&window, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&window, &release);
    }

    /// The form for an issue, loaded, with its picker's sheet open; false when it fails.
    bool openSheet()
    {
        Navigator &navigator = app->navigator();
        const QString name = QStringLiteral("logTempoTimeScreen");
        const QVariantMap issue{{QStringLiteral("issueKey"), QStringLiteral("TEMPO-1")},
                                {QStringLiteral("summary"), QStringLiteral("Tempo work")},
                                {QStringLiteral("issueId"), QStringLiteral("10001")}};
        if (!show(navigator.screenSource(name), navigator.screenProperties(name, {{QStringLiteral("issue"), issue}})))
            return false;
        QQuickItem *picker = nullptr;
        if (!spinUntil([&] {
                QQuickItem *save = named(QStringLiteral("logTempoTimeSave"));
                picker = named(QStringLiteral("tempoIssuePicker"));
                return save && save->isVisible() && picker && picker->isVisible();
            }, 30000))
            return false;
        click(picker);
        QQuickItem *search = nullptr;
        if (!spinUntil([&] { return (search = named(QStringLiteral("tempoIssuePickerSearch"))) && search->isVisible(); },
                       10000))
            return false;
        search->forceActiveFocus();
        return settle();
    }

    /// The longest frame gap (ms) while the text is typed a character every third frame and the
    /// rows of its last answer come; -1 when they do not.
    double typingGap()
    {
        QQuickItem *search = named(QStringLiteral("tempoIssuePickerSearch"));
        frames.clear();
        frames.push_back(now());
        recording = true;
        for (const QChar c : kTyped) {
            key(c);
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() >= drawn + 3; }, 2000);
        }
        const bool done = spinUntil([&] {
            QQuickItem *rows = named(QStringLiteral("tempoIssuePickerRows"));
            return search->property("text").toString() == kTyped && rows && rows->isVisible()
                   && rows->property("count").toInt() == kIssues;
        }, 30000);
        // The frame that draws them.
        const size_t drawn = frames.size();
        spinUntil([&] { return frames.size() > drawn; }, 2000);
        recording = false;
        const std::vector<double> gaps = bench::intervals(frames);
        return done && !gaps.empty() ? *std::max_element(gaps.begin(), gaps.end()) : -1;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    TempoPickerBench run;
    if (!run.start() || !run.turnSpinner() || !run.openSheet())
        return 1;
    const double idle = median(run.idleIntervals(2000));
    const double gap = run.typingGap();
    if (gap < 0)
        return 2;
    std::printf("Tempo issue picker, %d characters typed with %d-issue answers arriving: longest frame gap %.1f ms, "
                "%.2f times the idle sheet's median frame interval (%.1f ms; target: at most 2)\n",
                int(kTyped.size()), kIssues, gap, gap / idle, idle);
    return 0;
}
