// The AI chat screen offscreen taking an answer of 2,000 tokens from the fake
// AI backend's socket, token by token, against the same text arriving as one
// token. Each run opens the screen about an issue of its own (no stored
// conversation), sends one prompt and stops the clock when the finished answer
// is drawn. Prints the medians and their ratio.

#include "app/app_components.h"
#include "app/app_services.h"
#include "app/root_view.h"
#include "app_util/common_functions.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "network/web_socket_manager/ai_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"
#include "theme_manager/theme_manager.h"

#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/test_certificates.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using fake_jira::AiSocketHost;

constexpr int kTokens = 2000;
// An odd count, so the median is a measured value: with five runs it is the third smallest.
constexpr int kRuns = 5;

/// Words with a bold or italic stretch now and then, as answers have.
QStringList answerTokens()
{
    // Each word token carries its own trailing space, so joining the tokens with nothing between
    // them gives exactly the text that the streamed run builds up.
    QStringList tokens;
    for (int i = 0; i < kTokens; ++i) {
        if (i % 100 == 99)
            tokens << QStringLiteral("\n\n");
        else if (i % 40 == 0)
            tokens << QStringLiteral("**step %1** ").arg(i / 40 + 1);
        else if (i % 25 == 0)
            tokens << QStringLiteral("*carefully* ");
        else
            tokens << QStringLiteral("word%1 ").arg(i);
    }
    return tokens;
}

// Runs the event loop until `done` holds, or returns false after `ms` milliseconds. The condition
// is tested before the deadline, so one that already holds succeeds at once.
bool spinUntil(const std::function<bool()> &done, int ms = 120000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Handles pending events for at most about 5 ms and returns earlier when none are left, so
        // `done` is polled often and a steady flow of events cannot keep it from being tested.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class ChatBench
{
public:
    ChatBench()
    {
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        registerScreenControllers(services, *components);
        attachScope(engine, services);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    ~ChatBench()
    {
        // The components go first, while the services, the engine and the window are still alive.
        // Objects they leave to deleteLater() are then freed by hand, because no event loop runs
        // any more to do it.
        components.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool start()
    {
        // Both servers must be up before the lines below ask them for their addresses.
        if (!site.start() || !host.start())
            return false;
        ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.authenticationType = QStringLiteral("generate_token");
        me.authentication = QString::fromLatin1(site.apiTokenAuthorization());
        me.isCloud = true;
        app->session.currentUser = me;
        app->api().resetSharedClient();
        // The fake backend's certificate comes from the test authority.
        services.get<ChatWithAiScreenServices>()->webSocket = [this] {
            // Both are dereferenced when a screen asks for its socket, not here. `ai` and the
            // current user are filled above, before run() opens the first screen.
            return CommonFunctions::getWebSocket(*ai, *app->session.currentUser);
        };
        window.resize(375, 812);
        window.show();
        // Qt Quick draws a window only while it is exposed, and run() stops its clock on a drawn
        // frame.
        return spinUntil([&] { return window.isExposed(); }, 10000);
    }

    /// Milliseconds from the prompt to the drawn answer made of `frames`; negative on failure.
    double run(int issue, QList<AiSocketHost::Frame> frames)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/ChatWithAi/qml/ChatWithAiScreen.qml")));
        const QVariantMap properties{{QStringLiteral("issueKey"), QStringLiteral("TRL-%1").arg(issue)},
                                     {QStringLiteral("issueData"), QStringLiteral("{summary: Login fails}")}};
        // The caller owns the created object, hence the unique_ptr, which also frees the screen on
        // every early return. A failed load gives null, and the cast below turns both that and a
        // root that is no item into null.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
        auto *screen = qobject_cast<QQuickItem *>(root.get());
        if (!screen) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return -1;
        }
        // This sets the visual parent only; `root` still owns the screen.
        screen->setParentItem(window.contentItem());
        screen->setSize(window.size());
        // The host serves all runs and its handshakes add up, so only growth beyond this count
        // shows that a new socket has connected.
        const qsizetype handshakes = host.handshakes().size();
        QObject *adapter = nullptr;
        // The adapter is recognised by its invokable method, as the object is created inside the
        // QML. indexOfMethod() needs the normalized signature, without spaces or argument names.
        for (QObject *child : root->findChildren<QObject *>())
            if (child->metaObject()->indexOfMethod("tapInputIcon(QString)") >= 0)
                adapter = child;
        // The screen's own socket has been taken by the backend.
        if (!adapter || !spinUntil([&] { return host.handshakes().size() > handshakes; }, 10000))
            return failed("the screen opened no socket");
        const auto *bubbles = qobject_cast<QAbstractItemModel *>(adapter->property("bubbles").value<QObject *>());
        if (!bubbles)
            return failed("the screen has no bubbles");
        const auto answerShown = [adapter, bubbles] {
            // Both halves are needed. A missing "streaming" entry reads as false, so the flag
            // alone would also pass before the answer has begun; the row count, one prompt and one
            // answer, says nothing about whether text is still arriving.
            return !adapter->property("data").toMap().value(QStringLiteral("streaming")).toBool() && bubbles->rowCount() == 2;
        };
        // Queued before the prompt is sent, so the backend has its answer ready and preparing the
        // frames stays outside the measured time.
        host.queueReply(std::move(frames));
        bool sent = false;
        QElapsedTimer timer;
        timer.start();
        // The adapter lives on this thread, so the call is direct and `sent` is set when it
        // returns. If the method cannot be invoked, `sent` stays false and is handled like a
        // refused prompt.
        QMetaObject::invokeMethod(adapter, "tapInputIcon", Q_RETURN_ARG(bool, sent), Q_ARG(QString, QStringLiteral("Explain")));
        if (!sent || !spinUntil(answerShown)) {
            const QVariantMap data = adapter->property("data").toMap();
            std::fprintf(stderr, "state %s, streaming %d, %d bubbles, %lld prompts at the backend\n",
                         qPrintable(adapter->property("kind").toString()), data.value(QStringLiteral("streaming")).toBool(),
                         bubbles->rowCount(), static_cast<long long>(host.prompts().size()));
            return failed("the answer was not shown");
        }
        // The clock stops at the first frame that shows the whole answer.
        bool drawn = false;
        // Connected only now, so frames drawn while the answer was still growing do not count.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; }, Qt::SingleShotConnection);
        // Asks for a frame even if the finished answer has already been drawn; an unchanged scene
        // would otherwise swap no further frame and the wait below would run out.
        window.update();
        if (!spinUntil([&] { return drawn; }, 10000))
            return failed("no frame showed the answer");
        // Read before the teardown, so closing the screen is not measured.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        root.reset();
        // processEvents() called outside a running event loop leaves deferred deletions pending.
        // They are flushed here so that one run's objects do not burden the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    }

private:
    static double failed(const char *why)
    {
        std::fprintf(stderr, "%s\n", why);
        return -1;
    }

    // Members are destroyed in reverse order, so what is passed to another member's constructor is
    // declared before it: the clock, theme manager and folder come before `app`.
    SystemClock clock;
    ThemeManager themeManager;
    QTemporaryDir folder;
    GetIt services;
    std::shared_ptr<AppServices> app = std::make_shared<AppServices>(clock, themeManager,
                                                                     folder.filePath(QStringLiteral("db.sqlite")));
    // Optional so that the destructor can end it early, and built in place because the constructor
    // body already registers into it.
    std::optional<ComponentScope> components{std::in_place};
    QQmlEngine engine;
    QQuickWindow window;
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::Cloud}};
    AiSocketHost host;
    // Empty until start(), since its endpoint is known only once the host listens.
    std::optional<AIService> ai;
};

// Takes a copy, as sorting reorders it. `values` must not be empty; with an even count the upper
// of the two middle values is returned.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Settings and files of this run stay in a folder of its own.
    QTemporaryDir home;
    // The environment has to be set before the application object exists, which picks its platform
    // plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit()); // private, as Qt wants it
    // Must be chosen before the first window is created. The software renderer needs no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    // Declared after the application, so its window and engine are destroyed before it.
    ChatBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site or AI backend did not start\n");
        return 1;
    }
    const QStringList tokens = answerTokens();
    std::vector<double> streamed;
    std::vector<double> whole;
    for (int i = 0; i < kRuns; ++i) {
        // The issue numbers never repeat: round 0 uses 1 and 2, round 4 uses 9 and 10. Both
        // variants run in every round, so a slow spell of the machine touches both medians.
        const double one = bench.run(2 * i + 1, {AiSocketHost::chunk(tokens.join(QString())), AiSocketHost::finish()});
        const double many = bench.run(2 * i + 2, AiSocketHost::answer(tokens));
        if (one < 0 || many < 0) {
            std::fprintf(stderr, "run %d did not finish\n", i + 1);
            return 1;
        }
        whole.push_back(one);
        streamed.push_back(many);
    }
    const double streamedMs = median(streamed);
    const double wholeMs = median(whole);
    std::printf("chat answer of %d tokens, median of %d runs\n", kTokens, kRuns);
    std::printf("  streamed token by token: %10.1f ms\n", streamedMs);
    std::printf("  one token:               %10.1f ms\n", wholeMs);
    std::printf("  ratio streamed / one:    %10.1f\n", wholeMs > 0 ? streamedMs / wholeMs : 0.0);
    return 0;
}
