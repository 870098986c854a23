#include "drawn_markup.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "app_util/common_functions.h"
#include "core/navigation/dialogs.h"
#include "network/app_service/api_service.h"
#include "network/web_socket_manager/ai_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"
#include "theme_manager/contrast.h"

#include "support/await.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"
#include "support/qml_warnings.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The chat screen of a Cloud account against the fake site and its AI
// backend at phone and tablet sizes, light and dark: empty, an answer with
// markup, an answer streaming, the error view and the option sheets of a
// plain and of a service-desk issue. With TRELLIQ_SCREENSHOTS=DIR each is
// saved as DIR/chat_<case>_<mode>.png.
namespace {


using fake_jira::AiSocketHost;
using testing_support::waitUntil;

struct ChatMode
{
    const char *name;
    bool dark;
    QSize size;
};

class ChatGallery : public testing_support::WithoutQmlWarnings<testing::TestWithParam<ChatMode>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        ASSERT_TRUE(host.start());
        ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
        scope.theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == GetParam().dark; }));
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.authenticationType = QStringLiteral("generate_token");
        me.authentication = QString::fromLatin1(site.apiTokenAuthorization());
        me.isCloud = true;
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        // The app's own socket trusts only the system's authorities; the fake backend's comes from the test CA.
        ChatWithAiScreenServices &chat = *scope.services.get<ChatWithAiScreenServices>();
        chat.webSocket = [this] { return CommonFunctions::getWebSocket(*ai, *scope.app->session.currentUser); };
        scope.app->navigator().setWindowSize(GetParam().size);
        scope.attach(engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// Opens the chat about TRL-1 and waits for its socket.
    void open(bool serviceDesk)
    {
        const QVariantMap issue{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")},
                                {QStringLiteral("isServiceDesk"), serviceDesk},
                                {QStringLiteral("issueData"), QStringLiteral("{summary: Login fails, status: Open}")}};
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/ChatWithAi/qml/ChatWithAiScreen.qml")), issue,
                     LoadedView::Host::AppWindow);
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(GetParam().size);
        qobject_cast<QQuickItem *>(view->root())->setSize(GetParam().size);
        ASSERT_TRUE(view->show());
        ASSERT_TRUE(waitUntil([&] { return host.openConnections() == 1; }));
        ASSERT_TRUE(waitForItem(QStringLiteral("chatEmptyView")));
    }

    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = findItem(view->window()->contentItem(), name);
        return found && found->isVisible() ? found : nullptr;
    }
    bool waitForItem(const QString &name) const
    {
        return waitUntil([&] { return shown(name) != nullptr; });
    }

    /// Taps the item once it is laid out: shown and where it was a moment ago
    /// (the conversation scrolls to its end as a bubble grows).
    void tap(const QString &name)
    {
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        const auto settled = [&] {
            item = shown(name);
            if (!item || item->width() <= 0)
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at;
        };
        ASSERT_TRUE(waitUntil(settled)) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Sends a typed prompt through the input's icon, as its tap does.
    void ask(const QString &prompt)
    {
        QObject *adapter = nullptr;
        for (QObject *child : view->root()->findChildren<QObject *>())
            if (child->metaObject()->indexOfMethod("tapInputIcon(QString)") >= 0)
                adapter = child;
        ASSERT_TRUE(adapter);
        bool emptied = false;
        QMetaObject::invokeMethod(adapter, "tapInputIcon", Q_RETURN_ARG(bool, emptied), Q_ARG(QString, prompt));
        ASSERT_TRUE(emptied);
    }

    /// What the bubble draws, written back as markup.
    QString bubbleText(int index) const { return drawnMarkup(bubbleDocument(shown(QStringLiteral("chatBubble%1").arg(index)))); }

    /// Grabs a shot once a frame shows the window, checks the page and saves it;
    /// `overPage` is false where a sheet's backdrop covers the page.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("chat_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(2, window.height() - 2)) : std::nullopt);
    }

    /// An answer with every kind of markup, finished.
    void answerWithMarkup()
    {
        host.queueReply(AiSocketHost::answer(
            {QStringLiteral("The login fails after the **password reset**. "),
             QStringLiteral("Try *clearing the cache*, then sign in again with _the new password_.\n"),
             QStringLiteral("See [the guide](https://docs.example.com/reset) for details.")}));
        ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("Why does the login fail?")));
        ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1More")));
    }

    /// Opens the first answer's option sheet and shoots it.
    void shootOptions(const char *name, const QStringList &rows, const QString &absent)
    {
        QQuickItem *bubble = shown(QStringLiteral("chatBubble1"));
        ASSERT_TRUE(bubble);
        QObject *sheet = bubble->findChild<QObject *>(QStringLiteral("chatOptionSheet"));
        ASSERT_TRUE(sheet);
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("chatBubble1More")));
        // Shot once the sheet has slid in.
        ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
        for (const QString &row : rows) {
            ASSERT_TRUE(waitForItem(QStringLiteral("chatOption_") + row)) << row.toStdString();
            // The whole label shows inside the sheet, wrapped where the row is narrow.
            QQuickItem *label = findItem(shown(QStringLiteral("chatOption_") + row), QStringLiteral("chatOptionLabel"));
            ASSERT_TRUE(label) << row.toStdString();
            EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 0.5) << row.toStdString();
            EXPECT_LE(label->mapRectToScene(label->boundingRect()).right(), view->window()->width() + 0.5) << row.toStdString();
        }
        EXPECT_FALSE(shown(QStringLiteral("chatOption_") + absent)) << absent.toStdString();
        ASSERT_NO_FATAL_FAILURE(shoot(name, false));
    }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::Cloud}};
    AiSocketHost host;
    ManualClock clock;
    std::optional<AIService> ai;
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    QStringList warnings;
    std::optional<LoadedView> view;
};

TEST_P(ChatGallery, EmptyMarkupStreamingAndPlainOptions)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    EXPECT_TRUE(shown(QStringLiteral("chatChips")));
    // The input's hint reads as well as the other inputs' hints.
    QQuickItem *input = shown(QStringLiteral("chatInputInput"));
    ASSERT_TRUE(input);
    const auto *inputBackground = input->property("background").value<QQuickItem *>();
    ASSERT_TRUE(inputBackground);
    EXPECT_GE(Contrast::ratio(input->property("placeholderTextColor").value<QColor>(),
                              inputBackground->property("color").value<QColor>()),
              Contrast::kReadable);
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));

    ASSERT_NO_FATAL_FAILURE(answerWithMarkup());
    EXPECT_TRUE(bubbleText(1).contains(QStringLiteral("**password reset**")));
    EXPECT_TRUE(bubbleText(1).contains(QStringLiteral("[the guide](https://docs.example.com/reset)")));
    EXPECT_TRUE(shown(QStringLiteral("chatBubble1Regenerate")));
    ASSERT_NO_FATAL_FAILURE(shoot("markup"));

    ASSERT_NO_FATAL_FAILURE(shootOptions("options_plain", {QStringLiteral("editDescription"),
                                                           QStringLiteral("appendDescription"),
                                                           QStringLiteral("addCommentFromResponse")},
                                         QStringLiteral("addInternalCommentFromResponse")));
}

TEST_P(ChatGallery, AnAnswerStreaming)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    // Only the first part arrives; the answer stays open.
    host.queueReply({AiSocketHost::chunk(QStringLiteral("Restart the **login** service and"))});
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("What should I try first?")));
    ASSERT_TRUE(waitUntil([&] { return bubbleText(1).contains(QStringLiteral("**login**")); }));
    // A token more redraws the streaming bubble alone: the prompt's stays the same item.
    QPointer<QQuickItem> promptBubble = shown(QStringLiteral("chatBubble0"));
    ASSERT_TRUE(promptBubble);
    QTextDocument *promptDocument = bubbleDocument(promptBubble);
    ASSERT_TRUE(promptDocument);
    QSignalSpy promptWrites(promptDocument, &QTextDocument::contentsChange);
    host.sendToAll({AiSocketHost::chunk(QStringLiteral(" then"))});
    ASSERT_TRUE(waitUntil([&] { return bubbleText(1).endsWith(QStringLiteral("and then")); }));
    EXPECT_EQ(shown(QStringLiteral("chatBubble0")), promptBubble.data());
    EXPECT_TRUE(promptWrites.isEmpty());
    QQuickItem *glyph = shown(QStringLiteral("chatInputIconGlyph"));
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->property("name").toString(), QStringLiteral("stop"));
    EXPECT_FALSE(shown(QStringLiteral("chatChip0"))->isEnabled());
    EXPECT_FALSE(shown(QStringLiteral("chatBubble1More"))) << "a streaming answer has no actions yet";
    ASSERT_NO_FATAL_FAILURE(shoot("streaming"));

    // The streaming answer's box takes the widest width (a box fitted to the text would have its
    // view lay the whole answer out again on every token); once the answer ends it fits its text.
    QQuickItem *answer = shown(QStringLiteral("chatBubble1"));
    QQuickItem *text = shown(QStringLiteral("chatBubble1Text"));
    ASSERT_TRUE(answer && text && text->parentItem());
    EXPECT_DOUBLE_EQ(text->parentItem()->width(), answer->width() * 0.8);
    host.sendToAll({AiSocketHost::finish()});
    ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1More")));
    EXPECT_DOUBLE_EQ(text->parentItem()->width(), text->implicitWidth() + 24);
    EXPECT_LT(text->parentItem()->width(), answer->width() * 0.8);
}

TEST_P(ChatGallery, TheSocketEndingShowsTheErrorView)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    host.queueReply({AiSocketHost::close()});
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("Summarize it")));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatErrorView")));
    EXPECT_FALSE(shown(QStringLiteral("chatInput")));
    EXPECT_FALSE(shown(QStringLiteral("chatChips"))) << "a Cloud account's chips wait for the next answer";
    EXPECT_EQ(shown(QStringLiteral("chatErrorView"))->property("message").toString(),
              QStringLiteral("WebSocket Error: the connection to the AI backend has closed"))
        << "the error view tells the error's own text";
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
}

TEST_P(ChatGallery, TheOptionsOfAServiceDeskIssue)
{
    ASSERT_NO_FATAL_FAILURE(open(true));
    ASSERT_NO_FATAL_FAILURE(answerWithMarkup());
    ASSERT_NO_FATAL_FAILURE(shootOptions("options_service_desk",
                                         {QStringLiteral("editDescription"), QStringLiteral("appendDescription"),
                                          QStringLiteral("addInternalCommentFromResponse"),
                                          QStringLiteral("addExternalCommentFromResponse")},
                                         QStringLiteral("addCommentFromResponse")));
}

// The same screen driven through its controls: an answer stopped halfway
// keeps what arrived, regenerate asks the same prompt again, and clear (after
// its dialog) empties the conversation.
using ChatScreenControls = ChatGallery;

TEST_P(ChatScreenControls, StopRegenerateAndClear)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    host.queueReply({AiSocketHost::chunk(QStringLiteral("Restart the **login** service"))});
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("What should I try first?")));
    ASSERT_TRUE(waitUntil([&] { return bubbleText(1).contains(QStringLiteral("**login**")); }));
    ASSERT_EQ(host.prompts().size(), 1);

    // Stopped: the input's icon sends again and the part that arrived stays as the answer.
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("chatInputIcon")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("chatInputIconGlyph"))->property("name") == QStringLiteral("send"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("chatBubble1Regenerate")));
    EXPECT_TRUE(bubbleText(1).endsWith(QStringLiteral("**login** service")));
    EXPECT_TRUE(shown(QStringLiteral("chatChip0"))->isEnabled());

    // Regenerated: the answer goes, the same prompt goes out again and its new answer takes the place.
    host.queueReply(AiSocketHost::answer({QStringLiteral("Clear the "), QStringLiteral("*session* cache.")}));
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("chatBubble1Regenerate")));
    ASSERT_TRUE(waitUntil([&] { return host.prompts().size() == 2; }));
    EXPECT_EQ(host.prompts().at(1), host.prompts().at(0));
    ASSERT_TRUE(waitUntil([&] { return bubbleText(1).contains(QStringLiteral("*session* cache.")); }));
    EXPECT_FALSE(shown(QStringLiteral("chatBubble2")));

    // Cleared only once the dialog is confirmed.
    // The last chip is past a phone's edge until the row is swiped.
    QQuickItem *chips = shown(QStringLiteral("chatChips"));
    ASSERT_TRUE(chips);
    chips->setProperty("contentX", chips->property("contentWidth").toReal() - chips->width());
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("chatChip3")));
    Dialogs &dialogs = scope.app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_TRUE(shown(QStringLiteral("chatBubble1")));
    dialogs.submit();
    ASSERT_TRUE(waitForItem(QStringLiteral("chatEmptyView")));
    EXPECT_FALSE(shown(QStringLiteral("chatBubble0")));
}

INSTANTIATE_TEST_SUITE_P(Phone, ChatScreenControls, testing::Values(ChatMode{"phone_light", false, {375, 812}}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Modes, ChatGallery,
                         testing::Values(ChatMode{"phone_light", false, {375, 812}},
                                         ChatMode{"phone_dark", true, {375, 812}},
                                         ChatMode{"tablet_light", false, {820, 1180}},
                                         ChatMode{"tablet_dark", true, {820, 1180}},
                                         ChatMode{"desktop_light", false, {1280, 800}},
                                         ChatMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
