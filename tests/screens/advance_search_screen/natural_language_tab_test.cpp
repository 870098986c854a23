// The natural-language tab's state: on Data Center the app-wide AI chat over
// the fake site's add-on servlet ("Generate JQL"), on Cloud the tab's socket
// over the fake AI backend, and the error view's "How to fix".
#include "advance_search_fixture.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"
#include "screens/advance_search_screen/view/natural_language_tab.h"
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"

#include "support/recording_url_opener.h"

#include <QSignalSpy>

namespace {

using testing_support::waitUntil;

// The add-on's path on the fake site. The same constant filters the recorded requests and places
// the 404 fault, so both always refer to the same endpoint.
const QString servletPath = QStringLiteral("/plugins/servlet/lumeq/ai-response");

// Builds a real NaturalLanguageTab over fake servers. The chat is created lazily through a
// callback, which lets a test prove that a deployment never asked for it.
class NaturalLanguageTabTest : public AdvanceSearchFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the lines below dereference api and bloc.
        AdvanceSearchFixture::SetUp();
        servlet.emplace(*api);
        if (cloud()) {
            // The host has to be running before its address is read for the endpoint. A failed
            // start returns from here and leaves tab empty.
            ASSERT_TRUE(host.start());
            ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
            user.authenticationType = QStringLiteral("generate_token");
            user.authentication = QStringLiteral("Basic ZGVtbzp0b2tlbg==");
            // A factory rather than a socket: each call makes a new one from ai and the user as it
            // is then, which the Cloud test relies on when it counts two handshakes.
            aiSocket = [this] { return std::shared_ptr<LumeqService>(CommonFunctions::getWebSocket(*ai, user)); };
        }
        // The last callback returns the English text unchanged, so tests can compare titles such
        // as "How to fix" literally.
        tab.emplace(NaturalLanguageTab::Services{[this] { return cloud(); }, [this]() -> ChatWithAiBloc & { return chat(); },
                                                 navigator, urls,
                                                 [](const QString &, const QString &english) { return english; }},
                    *bloc);
    }

    void TearDown() override
    {
        // The tab goes first, since it holds callbacks into this fixture and a reference to bloc.
        tab.reset();
        // Taken before the reset, this pointer turns null once the chat object is really
        // destroyed, and the base tear-down waits for that. If no chat was ever made it is null
        // from the start and the wait ends at once.
        QPointer<QObject> closing(chatBloc.get());
        chatBloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
        AdvanceSearchFixture::TearDown();
    }

    ChatWithAiBloc &chat()
    {
        // Built on the first request and reused afterwards, so the tab and a test calling chat()
        // share one conversation.
        if (!chatBloc)
            chatBloc = makeBloc<ChatWithAiBloc>(
                ChatWithAiServices{[this] { return std::optional<User>(user); }, *servlet, preferences, analytics, {}},
                QString());
        // Counts requests, not blocs made; a test's own call to chat() counts too.
        ++chatsAskedFor;
        return *chatBloc;
    }

    QList<fake_jira::RecordedRequest> servletPosts() const { return jira->requestsTo(servletPath); }

    // Gives an empty string when the body is no object, has no "userInput" or holds something
    // other than a string there, so a malformed request fails the comparison instead of throwing.
    static QString userInputOf(const fake_jira::RecordedRequest &request)
    {
        const boost::json::value body = bodyOf(request);
        const auto *input = body.is_object() ? body.as_object().if_contains("userInput") : nullptr;
        return input && input->is_string() ? QString::fromStdString(std::string(input->get_string())) : QString();
    }

    ManualClock clock;
    // Has to stay below clock, which its initializer uses.
    SharedPreferenceWrapper preferences{store, clock, {[this] { return std::optional<User>(user); }, {}, {}}};
    std::optional<AiIssueDetailsChatApiCalls> servlet;
    BlocPtr<ChatWithAiBloc> chatBloc;
    int chatsAskedFor = 0;
    // Declared before ai and tab, so it is destroyed after them.
    fake_jira::AiSocketHost host;
    std::optional<AIService> ai;
    RecordingUrlOpener urls;
    std::optional<NaturalLanguageTab> tab;
};

// A suite of its own lets the macro below run it for both deployments under its own name; each
// test skips the Cloud run.
class DataCenterTab : public NaturalLanguageTabTest
{
};

TEST_P(DataCenterTab, GenerateJqlAsksTheServletAndTheAnswerReplacesTheQuestion)
{
    if (cloud())
        GTEST_SKIP() << "Cloud answers at Search over the tab's socket";
    // The form is loaded before the tab is shown because the prompt uses the lists as they were at
    // that moment.
    const AdvancedSearchData &loaded = load();
    QSignalSpy replaced(&*tab, &NaturalLanguageTab::questionReplaced);
    tab->shown();
    // The chat opens with its probe; until it answers the tab shows nothing.
    EXPECT_FALSE(tab->showsQuestion());
    ASSERT_TRUE(waitUntil([&] { return tab->showsGenerate(); }));
    EXPECT_TRUE(tab->showsQuestion());
    EXPECT_FALSE(tab->showsError());
    // The single post is the probe "hello". Its answer must not reach the question, hence the
    // empty spy.
    ASSERT_EQ(servletPosts().size(), 1);
    EXPECT_EQ(userInputOf(servletPosts().front()), QStringLiteral("hello"));
    EXPECT_TRUE(replaced.isEmpty());

    tab->generateJql(QStringLiteral("open bugs of Trelliq"));
    ASSERT_TRUE(waitUntil([&] { return replaced.size() == 1; }));
    EXPECT_EQ(replaced.front().front().toString(), QString::fromLatin1(fake_jira::JqlPromptAnswer::kJql));
    ASSERT_EQ(servletPosts().size(), 2);
    // The prompt holds the lists the form loaded, copied when the tab was shown.
    ASSERT_FALSE(loaded.projects.isEmpty());
    EXPECT_EQ(userInputOf(servletPosts().last()),
              SearchPrompts::dataCenterPrompt(loaded.projects, loaded.issueTypes, loaded.statuses,
                                              QStringLiteral("open bugs of Trelliq")));

    // Left, the tab hears no more answers and asks nothing.
    tab->left();
    // Sent straight to the chat, past the tab, to produce an answer that a tab still listening
    // would pick up.
    chat().add(SendMessageEvent{QStringLiteral("Generate JQL: closed bugs"), QString()});
    // Waiting for the chat to finish its handlers, not just for the third post, gives a wrongly
    // forwarded answer time to show up in the spy.
    ASSERT_TRUE(waitUntil([&] { return servletPosts().size() == 3 && chatBloc->runningCount() == 0; }));
    tab->generateJql(QStringLiteral("closed bugs"));
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_EQ(servletPosts().size(), 3);
}

TEST_P(DataCenterTab, WithoutTheAddOnTheErrorViewLeadsToItsDocumentation)
{
    if (cloud())
        GTEST_SKIP() << "Cloud answers at Search over the tab's socket";
    // One fault only: the probe of the first showing gets the 404, and the second showing reaches
    // the normal answer.
    jira->addFault("POST", servletPath, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, QStringLiteral("No add-on"))).times(1));
    tab->shown();
    ASSERT_TRUE(waitUntil([&] { return tab->showsError(); }));
    EXPECT_FALSE(tab->showsQuestion());
    EXPECT_FALSE(tab->showsGenerate());
    // On Data Center the error view appears without a message of its own; the Cloud test below
    // expects a text here.
    EXPECT_EQ(tab->aiError(), QString());
    tab->howToFix();
    // The page is pushed on the app's navigator as a second entry, and the external opener stays
    // unused.
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, CommonFunctions::webViewScreen);
    EXPECT_EQ(navigator.entries().last().arguments.value("url").toString(),
              CommonFunctions::documentationBaseUrl() + QStringLiteral("/x/GwO2BQ"));
    EXPECT_EQ(navigator.entries().last().arguments.value("title").toString(), QStringLiteral("How to fix"));
    EXPECT_TRUE(urls.opened.isEmpty());

    // Shown again, the add-on answers: the question is back.
    tab->shown();
    EXPECT_TRUE(waitUntil([&] { return tab->showsQuestion() && !tab->showsError(); }));
}

TRELLIQ_BOTH_DEPLOYMENTS(DataCenterTab);

class CloudTab : public NaturalLanguageTabTest
{
};

TEST_P(CloudTab, ASocketErrorShowsTheErrorViewUntilTheTabIsShownAgain)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center asks the add-on's servlet";
    tab->shown();
    EXPECT_TRUE(tab->showsQuestion());
    EXPECT_FALSE(tab->showsGenerate());
    // Cloud talks over its own socket, so the shared chat must never be asked for.
    EXPECT_EQ(chatsAskedFor, 0);
    // sendToAll needs an open connection to have a receiver, so the test waits for one first.
    ASSERT_TRUE(waitUntil([&] { return host.openConnections() == 1; }));
    // The backend answers without a response: its documentation page tells why.
    host.sendToAll({fake_jira::AiSocketHost::text(R"({"note":"403 Forbidden"})")});
    ASSERT_TRUE(waitUntil([&] { return tab->showsError(); }));
    EXPECT_EQ(tab->aiError(), QStringLiteral("No GPT response found."));
    EXPECT_FALSE(tab->showsQuestion());
    tab->howToFix();
    EXPECT_EQ(navigator.entries().last().arguments.value("url").toString(),
              CommonFunctions::documentationBaseUrl() + QStringLiteral("/x/GwO2BQ"));

    // Shown again: a new socket, the old one closed, the error gone.
    tab->shown();
    EXPECT_TRUE(tab->showsQuestion());
    EXPECT_EQ(tab->aiError(), QString());
    // Handshakes add up over the test while open connections are current: two and one together
    // prove that the first socket was closed.
    EXPECT_TRUE(waitUntil([&] { return host.handshakes().size() == 2 && host.openConnections() == 1; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(CloudTab);

} // namespace
