// The issue list screen offscreen against the fake Data Center site with 1,000
// issues. Memory: the peak resident size once the list is paged to its end,
// against the same app showing an empty list. Smoothness: with a spinner
// turning over the list, the longest gap between frames while a search answer
// of 100 busy issues (bench::searchAnswer(100), about 1.7 MB) is read into the
// list, against the idle list's median frame interval in the same run.

#include "screen_bench.h"
#include "search_answer.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kIssues = 1000;
constexpr int kAnswerIssues = 100;

/// The process's peak resident size so far, in kB (VmHWM).
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class ListBench : public bench::ScreenBench
{
public:
    ListBench()
        : ScreenBench(kIssues)
    {
    }

    /// The fake site's address: the answers read into the list point their pictures there.
    std::string siteUrl() const { return site.baseUrl().toString().toStdString(); }

    /// Shows the list of the JQL in place of the one before; false when it never loaded.
    bool open(const QString &jql)
    {
        QQuickItem *item = show(QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml")),
                                {{QStringLiteral("jql"), jql}, {QStringLiteral("title"), QStringLiteral("assignedToMe")}});
        if (!item)
            return false;
        list = nullptr;
        cards = nullptr;
        for (QObject *child : screen->findChildren<QObject *>()) {
            if (child->property("kind").isValid() && child->property("cards").isValid())
                list = child;
            if (child->objectName() == QLatin1String("issueListView"))
                cards = qobject_cast<QQuickItem *>(child);
        }
        return list && cards && spinUntil([&] { return kind() == QLatin1String("IssuesLoaded"); }) && settle();
    }

    /// Scrolls to the end until the list shows `issues` rows and no loading row after
    /// them; the number of rows shown, -1 when a page never came.
    int pageToTheEnd(int issues)
    {
        while (cardCount() != issues) {
            const int before = cardCount();
            QMetaObject::invokeMethod(cards, "positionViewAtEnd");
            if (!spinUntil([&] { return cardCount() != before; }, 30000))
                return -1;
        }
        settle();
        return cardCount();
    }

    /// Searches once, answered with `answer`; the longest frame gap (ms) from the search
    /// request to the first frames showing its issues; negative on failure.
    double longestGapWhileReading(const QByteArray &answer, int issues)
    {
        site.addFault("POST", QStringLiteral("/rest/api/2/search"),
                      fake_jira::Fault::answer(fake_jira::FakeResponse::json(answer)).times(1));
        const qsizetype searches = site.requests().size();
        QMetaObject::invokeMethod(list, "searchChanged", Q_ARG(QString, QStringLiteral("bench")));
        // The search goes out after the list's own pause for typing; the frames count from there.
        if (!spinUntil([&] { return site.requests().size() > searches; }))
            return -1;
        frames.clear();
        frames.push_back(now());
        recording = true;
        const bool shown = spinUntil([&] {
            return kind() == QLatin1String("IssuesLoaded") && cardCount() == issues;
        });
        // A few frames more: the one that draws the new cards ends the last gap.
        const size_t drawn = frames.size();
        spinUntil([&] { return frames.size() >= drawn + 3; }, 5000);
        recording = false;
        if (!shown)
            return -1;
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }

private:
    QString kind() const { return list->property("kind").toString(); }
    QVariantMap data() const { return list->property("data").toMap(); }
    int cardCount() const { return cards->property("count").toInt(); }

    QObject *list = nullptr;
    QQuickItem *cards = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    ListBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    // A text no issue holds: the same app, the same screen, no cards.
    if (!bench.open(QStringLiteral("text ~ \"no-issue-holds-this-text\""))) {
        std::fprintf(stderr, "the empty list did not load\n");
        return 1;
    }
    const long emptyKb = peakResidentKb();
    if (!bench.open(QStringLiteral("ORDER BY key"))) {
        std::fprintf(stderr, "the list did not load\n");
        return 1;
    }
    const int shown = bench.pageToTheEnd(kIssues);
    const long fullKb = peakResidentKb();
    if (shown != kIssues) {
        std::fprintf(stderr, "paged to %d issues, not %d\n", shown, kIssues);
        return 1;
    }
    if (!bench.turnSpinner()) {
        std::fprintf(stderr, "the spinner did not load\n");
        return 1;
    }
    const double idle = median(bench.idleIntervals(2000));
    const QByteArray answer = QByteArray::fromStdString(bench::searchAnswer(kAnswerIssues, 150, bench.siteUrl()));
    const double gap = bench.longestGapWhileReading(answer, kAnswerIssues);
    if (idle <= 0 || gap < 0) {
        std::fprintf(stderr, "no frames to measure (idle %.1f ms, gap %.1f ms)\n", idle, gap);
        return 1;
    }
    std::printf("issue list, %d issues paged to the end (Data Center fake)\n", kIssues);
    std::printf("  peak RSS, empty list:        %8ld kB\n", emptyKb);
    std::printf("  peak RSS, %d issues:       %8ld kB\n", kIssues, fullKb);
    std::printf("  over the empty list:         %8ld kB\n", fullKb - emptyKb);
    std::printf("search answer of %d issues (%.1f MB) read into the list\n", kAnswerIssues, answer.size() / 1e6);
    std::printf("  idle median frame interval:  %8.1f ms\n", idle);
    std::printf("  longest frame gap:           %8.1f ms\n", gap);
    std::printf("  ratio gap / idle:            %8.1f (at most 2)\n", gap / idle);
    return 0;
}
