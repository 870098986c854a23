#include "chat_with_ai_fixture.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/chat_with_ai_screen/chat_with_ai_adapter.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/fault.h"
#include "support/recording_url_opener.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::waitUntil;

const QString kCommentsPath = QStringLiteral("/rest/api/2/issue/TRL-1/comment");

// The chat screen's adapter over its own component on a Data Center site, whose add-on's
// servlet answers each prompt whole: an answer made a comment, while the screen is open and
// after it has closed.
class ChatWithAiAdapterTest : public ChatWithAiFixture
{
protected:
    void SetUp() override
    {
        ChatWithAiFixture::SetUp();
        useCloud(false);
        screen.emplace(ChatWithAiScreenServices{chatServices(), {}, navigator, toasts, dialogs, urls,
                                                [](const QString &, const QString &english) { return english; },
                                                QString()});
    }
    void TearDown() override
    {
        adapter.reset();
        ChatWithAiFixture::TearDown();
    }

    /// Opens the chat of TRL-1 and waits for the servlet's answer to a typed question.
    void openWithAnAnswer()
    {
        adapter = std::make_unique<ChatWithAiAdapter>(*screen, QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"Initial"; }));
        ASSERT_TRUE(adapter->tapInputIcon(QStringLiteral("What is left?")));
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"Received" && adapter->bubbles()->rowCount(QModelIndex()) == 2; }));
    }
    int posted() const { return int(site->requestsTo(kCommentsPath).size()); }

    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    RecordingUrlOpener urls;
    std::optional<ChatWithAiScreenServices> screen;
    std::unique_ptr<ChatWithAiAdapter> adapter;
};

// The empty view shows only while there is nothing to show: not beside the answers, and not
// under an error, which has a view of its own.
TEST_F(ChatWithAiAdapterTest, TheEmptyViewShowsOnlyWithNoMessagesAndNoError)
{
    adapter = std::make_unique<ChatWithAiAdapter>(*screen, QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    EXPECT_FALSE(adapter->data().value(QStringLiteral("streaming")).toBool()) << "nothing streams before the chat starts";
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"Initial"; }));
    EXPECT_TRUE(adapter->data().value(QStringLiteral("isEmpty")).toBool()) << "a new chat is empty";
    EXPECT_FALSE(adapter->data().value(QStringLiteral("hasError")).toBool());

    on(*site, QStringLiteral("/plugins/servlet/lumeq/ai-response"), Reply{500, R"({"errorMessages":["The AI add-on is off"]})"});
    ASSERT_TRUE(adapter->tapInputIcon(QStringLiteral("What is left?")));
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"Error"; }));
    EXPECT_TRUE(adapter->data().value(QStringLiteral("hasError")).toBool());
    EXPECT_FALSE(adapter->data().value(QStringLiteral("isEmpty")).toBool()) << "an error is not the empty view";
    EXPECT_FALSE(adapter->data().value(QStringLiteral("showInput")).toBool());
}

// An empty input is refused for a second and sends nothing; blanks are a message. The sheet
// grows while the keyboard shows.
TEST_F(ChatWithAiAdapterTest, AnEmptyMessageIsRefusedAndTheSheetGrowsOverTheKeyboard)
{
    adapter = std::make_unique<ChatWithAiAdapter>(*screen, QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"Initial"; }));
    const QString servlet = QStringLiteral("/plugins/servlet/lumeq/ai-response");
    const QString before = adapter->kind();
    const qsizetype asked = site->requestsTo(servlet).size();
    EXPECT_FALSE(adapter->tapInputIcon(QString()));
    EXPECT_EQ(toasts.text(), QStringLiteral("You can't add an empty msg"));
    EXPECT_EQ(toasts.durationMs(), 1000);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(site->requestsTo(servlet).size(), asked) << "nothing was asked";
    EXPECT_EQ(adapter->kind(), before) << "the conversation did not move";
    EXPECT_TRUE(adapter->tapInputIcon(QStringLiteral(" ")));
    ASSERT_TRUE(waitUntil([&] { return site->requestsTo(servlet).size() == asked + 1; })) << "blanks are sent";

    EXPECT_EQ(adapter->heightFor(false), 600);
    EXPECT_EQ(adapter->heightFor(true), 1000);
}

TEST_F(ChatWithAiAdapterTest, AnAnswerMadeACommentClosesTheSheetsOnceJiraTookIt)
{
    openWithAnAnswer();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", kCommentsPath, fake_jira::Fault::normal().heldBy(hold).times(1));
    QSignalSpy added(adapter.get(), &ChatWithAiAdapter::commentAdded);
    adapter->addComment(1, false);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_EQ(added.count(), 0) << "told before Jira answered";
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return added.count() == 1; }));
    EXPECT_EQ(commentsAdded, 1) << "the app's own follow-up ran too";

    // A write that fails closes nothing.
    site->addFault("POST", kCommentsPath, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    adapter->addComment(1, false);
    ASSERT_TRUE(waitUntil([&] { return posted() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(commentsAdded, 1);
}

// Closed while Jira holds the comment: the comment is still taken and the app's follow-up
// runs, and nothing of the screen is touched (ASan holds the rest).
TEST_F(ChatWithAiAdapterTest, AScreenClosedWhileJiraHoldsItsCommentTouchesNothing)
{
    openWithAnAnswer();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", kCommentsPath, fake_jira::Fault::normal().heldBy(hold).times(1));
    adapter->addComment(1, false);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    adapter.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return commentsAdded == 1; }));
    ASSERT_TRUE(waitUntil([] { return BlocBase::endingCount() == 0; })) << "the closed component ends with its write";
    EXPECT_EQ(posted(), 1);
}

// A chip asks its own prompt, from the first chip on; once an answer is whole the send button
// sends again, and an answer is asked for anew. Clear asks first and clears only on yes.
TEST_F(ChatWithAiAdapterTest, ChipsRegenerateAndClearEachDoTheirPart)
{
    openWithAnAnswer();
    const QString servlet = QStringLiteral("/plugins/servlet/lumeq/ai-response");
    const auto rows = [&] { return adapter->bubbles()->rowCount(QModelIndex()); };
    const auto answered = [&](qsizetype asked, int shown) {
        return waitUntil([&] {
            return site->requestsTo(servlet).size() == asked && adapter->kind() == u"Received" && rows() == shown;
        });
    };
    const qsizetype asked = site->requestsTo(servlet).size();

    adapter->tapChip(0);
    ASSERT_TRUE(answered(asked + 1, 4)) << "the summary chip asked";
    EXPECT_TRUE(site->requestsTo(servlet).constLast().body.contains("Summarize")) << "with the summary's prompt";
    EXPECT_FALSE(adapter->data().value(QStringLiteral("streaming")).toBool()) << "a whole answer streams no more";

    ASSERT_TRUE(adapter->tapInputIcon(QStringLiteral("And then?")));
    ASSERT_TRUE(answered(asked + 2, 6)) << "the send button sent, not stopped";

    adapter->tapChip(3);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Clear Chat?"));
    dialogs.cancel();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(rows(), 6) << "a cancelled clear keeps the chat";
    adapter->tapChip(3);
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return rows() == 0; })) << "yes clears it";
    ASSERT_TRUE(adapter->tapInputIcon(QStringLiteral("Again?")));
    ASSERT_TRUE(answered(asked + 3, 2)) << "a cleared chat sends, nothing streams";
    // Last: its answer comes back in its own time.
    adapter->regenerate(1);
    ASSERT_TRUE(answered(asked + 4, 2)) << "the last answer was asked for again";

    adapter->tapChip(4);
    adapter->tapChip(-1);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(site->requestsTo(servlet).size(), asked + 4) << "no chip past the four";
}

// An answer becomes the issue's description; an error's "How to fix" opens its help page.
TEST_F(ChatWithAiAdapterTest, AnAnswerBecomesTheDescriptionAndAnErrorShowsHowToFixIt)
{
    openWithAnAnswer();
    const QString issuePath = QStringLiteral("/rest/api/2/issue/TRL-1");
    const auto edits = [&] {
        qsizetype count = 0;
        for (const auto &request : site->requestsTo(issuePath))
            count += request.method == "PUT" ? 1 : 0;
        return count;
    };
    adapter->editDescription(1, false);
    ASSERT_TRUE(waitUntil([&] { return edits() == 1; })) << "the description was written";
    EXPECT_TRUE(site->requestsTo(issuePath).constLast().body.contains("description"));

    on(*site, QStringLiteral("/plugins/servlet/lumeq/ai-response"), Reply{500, R"({"errorMessages":["The AI add-on is off"]})"});
    ASSERT_TRUE(adapter->tapInputIcon(QStringLiteral("Still there?")));
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"Error"; }));
    navigator.reset(QStringLiteral("home"));
    adapter->howToFix();
    ASSERT_EQ(navigator.currentName(), QStringLiteral("webView"));
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("title")), QStringLiteral("How to fix"));
}

// The screen's texts are looked up by their keys; help opens the documentation page.
TEST_F(ChatWithAiAdapterTest, TextsAreLookedUpAndHelpOpensTheDocumentation)
{
    ChatWithAiScreenServices keyed{chatServices(), {}, navigator, toasts, dialogs, urls,
                                   [](const QString &key, const QString &) { return QLatin1Char('[') + key + QLatin1Char(']'); },
                                   QStringLiteral("https://docs.example/chat")};
    adapter = std::make_unique<ChatWithAiAdapter>(keyed, QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"Initial"; }));
    EXPECT_FALSE(adapter->tapInputIcon(QString()));
    EXPECT_EQ(toasts.text(), QStringLiteral("[emptyMessage]"));

    navigator.reset(QStringLiteral("home"));
    adapter->needHelp();
    ASSERT_EQ(navigator.currentName(), QStringLiteral("webView"));
    const QVariantMap arguments = navigator.entries().constLast().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("url")), QStringLiteral("https://docs.example/chat"));
    EXPECT_EQ(arguments.value(QStringLiteral("title")), QStringLiteral("[needHelp]"));
}

} // namespace
