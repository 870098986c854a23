/*
 * Runs the chat bloc against the fixture's fake peers: events go in, and the checks read its
 * state, the prompts that reached the host or site, the stored conversations and the analytics
 * names. Events are handled later from the event loop, so a test waits for a state or a request
 * before it compares. On Cloud the answer streams through the socket that `open` passes in; on
 * Data Center that pointer is null and the servlet answers whole. A conversation is a flat list in
 * pairs, prompts at even indexes and their answers at odd ones.
 */
#include "chat_with_ai_fixture.h"

#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"

#include "support/fake_jira/push_routes.h"
#include "support/state_recorder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using fake_jira::AiSocketHost;
using testing_support::StateRecorder;
using testing_support::waitUntil;

class ChatWithAiBlocTest : public ChatWithAiFixture
{
protected:
    // The recorder is built on the bloc, and the bloc works with services the fixture owns, so
    // they go in that order and both before the base class tears down.
    void TearDown() override
    {
        recorder.reset();
        bloc.reset();
        ChatWithAiFixture::TearDown();
    }

    /// Opens the chat of TRL-1 (or `issueKey`) and waits for its first settled state.
    void open(bool cloud, const QString &issueKey = QStringLiteral("TRL-1"))
    {
        // The account kind is set first because the socket is made from the signed-in user. The
        // old recorder and bloc are then dropped before a new pair is built, which lets a test
        // call this repeatedly to reopen the chat.
        useCloud(cloud);
        recorder.reset();
        bloc.reset();
        bloc = makeBloc<ChatWithAiBloc>(chatServices(), issueKey, cloud ? socket() : LumeqServicePtr());
        recorder.emplace(*bloc);
        bloc->add(ChatInitialEvent{});
        // Any state but the initial one ends the wait, an error too, so a test can also open a
        // chat that fails.
        ASSERT_TRUE(waitUntil([&] { return !std::holds_alternative<ChatInitial>(bloc->state()); }));
        if (cloud) {
            // The state can settle before the socket has connected, and the prompts that follow
            // need an open connection.
            ASSERT_TRUE(waitUntil([&] { return bloc->webSocketService()->status() == LumeqService::Status::Open; }));
        }
    }
    // The messages of a chat at rest. While streaming or in error it gives a marker instead, so a
    // comparison with an empty list can't pass just because the chat is in another state.
    QStringList received() const
    {
        const auto *state = std::get_if<ChatMessageReceived>(&bloc->state());
        return state ? state->messages : QStringList{QStringLiteral("<not at rest>")};
    }
    bool streaming() const
    {
        const auto *state = std::get_if<ChatStreamingMessage>(&bloc->state());
        return state && state->isStreaming;
    }
    // Gives a marker text outside the error state, so a check of the message also checks that an
    // error is shown.
    QString errorShown() const
    {
        const auto *state = std::get_if<ChatErrorState>(&bloc->state());
        return state ? state->message : QStringLiteral("<no error>");
    }
    // Returns at once if an error is already showing. To catch a second error, a test must first
    // bring the bloc out of the error state.
    bool waitForError() { return waitUntil([&] { return std::holds_alternative<ChatErrorState>(bloc->state()); }); }
    /// Sends a prompt whose reply is scripted, and waits until the host has it.
    void ask(const QString &prompt, QList<AiSocketHost::Frame> reply)
    {
        // The reply is queued before the prompt goes out, so the host has it ready when the prompt
        // arrives. The wait ends once the host has the prompt, not once the answer is in; callers
        // wait for that themselves.
        host.queueReply(std::move(reply));
        const qsizetype before = host.prompts().size();
        bloc->add(SendMessageEvent{prompt, prompt});
        ASSERT_TRUE(waitUntil([&] { return host.prompts().size() == before + 1; }));
    }
    QMap<QString, QStringList> stored()
    {
        // A read that yields no value counts as an empty store.
        return testing_support::await(preferences.getMessages()).value_or(QMap<QString, QStringList>());
    }
    // Built with the bloc's own function, so tests don't depend on the key's format. The user must
    // have a name and a site, since both are dereferenced.
    QString key(const QString &issueKey = QStringLiteral("TRL-1")) const
    {
        return ChatWithAiBloc::conversationKey(*user->username, *user->baseUrl, issueKey);
    }

    BlocPtr<ChatWithAiBloc> bloc;
    std::optional<StateRecorder<ChatWithAiBloc>> recorder;
};

TEST_F(ChatWithAiBlocTest, ACloudAnswerStreamsInAndTheConversationIsStored)
{
    open(true);
    EXPECT_EQ(received(), QStringList());
    // The two chunks are joined without a separator: "It is " and "**late**." make "It is
    // **late**.".
    ask(QStringLiteral("Summarize"), AiSocketHost::answer({QStringLiteral("It is "), QStringLiteral("**late**.")}));
    ASSERT_TRUE(waitUntil([&] { return received() == QStringList({"Summarize", "It is **late**."}); }));
    EXPECT_EQ(host.prompts().last(), QStringLiteral("newMessage: Summarize\n"));

    QStringList streamed;
    QList<bool> flagged;
    for (const ChatWithAiState &state : recorder->states())
        if (const auto *streamingState = std::get_if<ChatStreamingMessage>(&state)) {
            streamed << streamingState->streamingText;
            flagged << streamingState->isStreaming;
        }
    // Each streaming state carries the whole text so far, not the latest token. The first, empty
    // one comes from sending the prompt, before any token.
    EXPECT_EQ(streamed, (QStringList{"", "It is ", "It is **late**."}));
    // From the prompt sent to the last token the answer is streaming (the view shows Stop).
    EXPECT_EQ(flagged, (QList<bool>{true, true, true}));
    ASSERT_TRUE(waitUntil([&] { return stored().value(key()) == QStringList({"Summarize", "It is **late**."}); }));

    // The next prompt carries the first one as history.
    ask(QStringLiteral("Shorter"), AiSocketHost::answer({QStringLiteral("Late.")}));
    // Only earlier prompts go along as history: "Summarize" is sent as an oldMessage line, while
    // its answer "It is **late**." is not sent.
    ASSERT_TRUE(waitUntil([&] { return received().size() == 4; }));
    EXPECT_EQ(host.prompts().last(), QStringLiteral("oldMessage: Summarize\nnewMessage: Shorter\n"));
}

TEST_F(ChatWithAiBlocTest, StoppingKeepsWhatArrivedAndIgnoresTheRest)
{
    struct Case
    {
        const char *name;
        QList<AiSocketHost::Frame> before;
        QStringList kept;
    };
    // With no frames scripted, the stop finds no text and the prompt "Q" is dropped, leaving an
    // empty list. With one chunk, "Half" becomes the answer and the pair stays.
    const Case cases[] = {
        {"before any text the prompt goes", {}, {}},
        {"after some text it is the answer", {AiSocketHost::chunk(QStringLiteral("Half"))}, {"Q", "Half"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(true);
        // Both rounds share one preference store, so the chat is cleared to keep an earlier
        // round's messages out of this one.
        bloc->add(ClearChatEvent{});
        ask(QStringLiteral("Q"), c.before);
        if (!c.before.isEmpty()) {
            // The host having the prompt doesn't mean its chunk has arrived. Stopping before the
            // text shows would test the first case again.
            ASSERT_TRUE(waitUntil([&] {
                const auto *state = std::get_if<ChatStreamingMessage>(&bloc->state());
                return state && !state->streamingText.isEmpty();
            }));
        }
        bloc->add(StopMessageEvent{});
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<ChatMessageReceived>(bloc->state()); }));
        EXPECT_EQ(received(), c.kept);
        // The rest of that answer arrives and changes nothing.
        bool delivered = false;
        // Ends the connection when the round ends, because the lambda writes to a local variable
        // by reference.
        QObject context;
        QObject::connect(bloc->webSocketService(), &LumeqService::tokenReceived, &context,
                         [&](const QString &token) { delivered = delivered || token == QStringLiteral("END"); });
        // "END" is sent last and the socket keeps its order, so once it is seen the late chunk and
        // the finish have arrived too. Without it the check below could pass simply by running too
        // early.
        host.sendToAll({AiSocketHost::chunk(QStringLiteral(" more")), AiSocketHost::finish(),
                        AiSocketHost::chunk(QStringLiteral("END"))});
        ASSERT_TRUE(waitUntil([&] { return delivered; }));
        EXPECT_EQ(received(), c.kept);
        EXPECT_TRUE(recording.names().contains(QStringLiteral("trelliq_chat_with_ai_screen_stop_message")));
    }
}

TEST_F(ChatWithAiBlocTest, SocketFailuresKeepTheConversationInPairs)
{
    struct Case
    {
        const char *name;
        QList<AiSocketHost::Frame> reply;
        QStringList messages;
        const char *error;
    };
    // A null error means the answer completes. The closing case has to stay last, because the
    // steps after the loop need a socket that has ended.
    const Case cases[] = {
        {"a completion without tokens is an empty answer", {AiSocketHost::finish()}, {"P", ""}, nullptr},
        {"an error while streaming removes the prompt", {AiSocketHost::text("backend busy")}, {}, "backend busy"},
        {"the end of the socket while streaming removes the prompt", {AiSocketHost::close()}, {}, "WebSocket Error: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(true);
        bloc->add(ClearChatEvent{});
        ask(QStringLiteral("P"), c.reply);
        if (c.error) {
            ASSERT_TRUE(waitForError());
            // Only the start is compared, so the text after "WebSocket Error: " may vary.
            EXPECT_TRUE(errorShown().startsWith(QString::fromLatin1(c.error))) << errorShown().toStdString();
        } else {
            ASSERT_TRUE(waitUntil([&] { return received() == c.messages; }));
        }
        ASSERT_TRUE(waitUntil([&] { return stored().value(key()) == c.messages; }));
    }

    // After the end no socket answers: a prompt is refused at once.
    ASSERT_TRUE(bloc->webSocketService()->hasEnded());
    // Clearing leaves the error state of the last round; otherwise the wait below would be met by
    // that old error.
    bloc->add(ClearChatEvent{});
    ASSERT_TRUE(waitUntil([&] { return received().isEmpty(); }));
    bloc->add(SendMessageEvent{QStringLiteral("anyone?"), QStringLiteral("anyone?")});
    ASSERT_TRUE(waitForError());
    EXPECT_EQ(errorShown(), QStringLiteral("WebSocket Error: the connection to the AI backend has closed"));
}

TEST_F(ChatWithAiBlocTest, AnErrorAtRestChangesNoMessageAndOnePromptStreamsAtATime)
{
    open(true);
    // A text frame outside an answer shows an error but removes nothing, unlike one that comes
    // while a prompt is streaming.
    ask(QStringLiteral("first"), AiSocketHost::answer({QStringLiteral("one")}));
    ASSERT_TRUE(waitUntil([&] { return received() == QStringList({"first", "one"}); }));
    host.sendToAll({AiSocketHost::text("stray notice")});
    ASSERT_TRUE(waitForError());
    EXPECT_EQ(errorShown(), QStringLiteral("stray notice"));
    EXPECT_EQ(stored().value(key()), QStringList({"first", "one"}));

    // The reply has no finish frame, which keeps the answer open while the third prompt is added.
    ask(QStringLiteral("second"), {AiSocketHost::chunk(QStringLiteral("t"))});
    ASSERT_TRUE(waitUntil([&] { return streaming(); }));
    // If this event were still queued when the finish frame arrived, "third" could go out as an
    // ordinary prompt. Handled during the stream it is dropped: the host sees two prompts and the
    // list holds two pairs.
    bloc->add(SendMessageEvent{QStringLiteral("third"), QStringLiteral("third")});
    // Handled now, while the answer still streams.
    QCoreApplication::sendPostedEvents(bloc.get(), QEvent::MetaCall);
    host.sendToAll({AiSocketHost::finish()});
    ASSERT_TRUE(waitUntil([&] { return received().size() == 4; }));
    EXPECT_EQ(received(), QStringList({"first", "one", "second", "t"}));
    EXPECT_EQ(host.prompts().size(), 2);
}

TEST_F(ChatWithAiBlocTest, RegenerateSendsThePromptOfTheLastAnswerAgain)
{
    open(true);
    ask(QStringLiteral("Draft a reply"), AiSocketHost::answer({QStringLiteral("Hello")}));
    ASSERT_TRUE(waitUntil([&] { return received().size() == 2; }));
    // With one pair in the chat only index 1 is an answer: -1 lies before the list, 0 is the
    // prompt, 2 is just past the end and 7 far past it.
    for (int index : {-1, 0, 2, 7}) {
        bloc->add(RegenerateMessageEvent{index});
        ASSERT_TRUE(waitForError()) << index;
        EXPECT_EQ(errorShown(), QStringLiteral("Invalid message index"));
        // Clearing and asking again restores the single pair and leaves the error state, so the
        // next index has to raise an error of its own.
        bloc->add(ClearChatEvent{});
        host.queueReply(AiSocketHost::answer({QStringLiteral("Hello")}));
        bloc->add(SendMessageEvent{QStringLiteral("Draft a reply"), QStringLiteral("Draft a reply")});
        ASSERT_TRUE(waitUntil([&] { return received().size() == 2; }));
    }
    const qsizetype before = host.prompts().size();
    host.queueReply(AiSocketHost::answer({QStringLiteral("Hi there")}));
    bloc->add(RegenerateMessageEvent{1});
    // The new answer replaces "Hello" in place instead of adding a pair, and the prompt goes out
    // without itself as history.
    ASSERT_TRUE(waitUntil([&] { return received() == QStringList({"Draft a reply", "Hi there"}); }));
    EXPECT_EQ(host.prompts().size(), before + 1);
    EXPECT_EQ(host.prompts().last(), QStringLiteral("newMessage: Draft a reply\n"));
}

TEST_F(ChatWithAiBlocTest, AStoredConversationIsShownAndItsPromptsAreNoHistory)
{
    useCloud(true);
    user->username = QStringLiteral("de_mo");
    user->baseUrl = QStringLiteral("https://acme_corp.example");
    // The underscores check that the parts of a key can't run together: "de_mo" with "T_1" and
    // "de" with "mo_T_1" would both read "de_mo_T_1" if name and issue were simply joined by an
    // underscore.
    testing_support::awaitDone(preferences.setMessages(
        {{ChatWithAiBloc::conversationKey(QStringLiteral("de_mo"), QStringLiteral("https://acme_corp.example"), QStringLiteral("T_1")),
          {"a", "b", "c", "d"}},
         {ChatWithAiBloc::conversationKey(QStringLiteral("de"), QStringLiteral("https://acme_corp.example"), QStringLiteral("mo_T_1")),
          {"other", "account"}}}));
    open(true, QStringLiteral("T_1"));
    ASSERT_TRUE(waitUntil([&] { return received() == QStringList({"a", "b", "c", "d"}); }))
        << received().join(QLatin1Char('|')).toStdString() << " stored: " << stored().keys().join(QLatin1Char('|')).toStdString();

    // Regenerating a restored answer sends its shown prompt.
    host.queueReply(AiSocketHost::answer({QStringLiteral("D")}));
    // Index 3 is the answer "d", so the prompt at index 2, "c", is sent. No oldMessage line for
    // "a" precedes it, since restored prompts aren't history.
    bloc->add(RegenerateMessageEvent{3});
    ASSERT_TRUE(waitUntil([&] { return received() == QStringList({"a", "b", "c", "D"}); }));
    EXPECT_EQ(host.prompts().last(), QStringLiteral("newMessage: c\n"));

    bloc->add(ClearChatEvent{});
    ASSERT_TRUE(waitUntil([&] { return received().isEmpty(); }));
    // `value` also gives an empty list for a missing key, so `contains` is needed to show that a
    // cleared chat stays stored as an empty entry.
    ASSERT_TRUE(waitUntil([&] { return stored().value(key(QStringLiteral("T_1"))) == QStringList() && stored().contains(key(QStringLiteral("T_1"))); }));
    EXPECT_EQ(stored().size(), 2);
    ask(QStringLiteral("fresh"), AiSocketHost::answer({QStringLiteral("start")}));
    EXPECT_EQ(host.prompts().last(), QStringLiteral("newMessage: fresh\n"));
    EXPECT_TRUE(recording.names().contains(QStringLiteral("trelliq_chat_with_ai_screen_reset_conversation")));
}

TEST_F(ChatWithAiBlocTest, DataCenterAsksTheServletAndKeepsNothing)
{
    open(false);
    EXPECT_EQ(received(), QStringList());
    // Opening alone already asks the servlet, before the user has sent anything.
    ASSERT_FALSE(site->requestsTo(QStringLiteral("/plugins/servlet/lumeq/ai-response")).isEmpty());
    // The first text is what the servlet receives, the second what the chat shows. The echoed
    // answer "You said: full prompt" tells them apart.
    bloc->add(SendMessageEvent{QStringLiteral("full prompt"), QStringLiteral("shown")});
    ASSERT_TRUE(waitUntil([&] { return received().size() == 2; }));
    EXPECT_EQ(received(), QStringList({"shown", "You said: full prompt"}));

    struct Case
    {
        const char *name;
        Reply reply;
        const char *error;
    };
    // A null error means that any message will do, as long as the prompt fails.
    const Case cases[] = {
        {"a refusal", Reply{500, R"({"errorMessages":["The AI add-on is off"]})"}, nullptr},
        {"no choices", Reply{200, R"({"data":{"id":"x","choices":[]},"statusCode":200})"}, "The AI add-on sent no answer."},
        {"a message without content",
         Reply{200, R"({"data":{"id":"x","choices":[{"message":{"role":"assistant"}}]},"statusCode":200})"},
         "The AI add-on sent no answer."},
        {"a mistyped answer", Reply{200, R"({"data":{"choices":[],"created":"today"}})"}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        on(*site, QStringLiteral("/plugins/servlet/lumeq/ai-response"), c.reply);
        bloc->add(SendMessageEvent{QStringLiteral("again"), QStringLiteral("again")});
        // The previous round leaves the bloc in an error with the text "reset", so the wait needs
        // a different message to know that this prompt has failed.
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<ChatErrorState>(bloc->state()) && errorShown() != QStringLiteral("reset"); }));
        if (c.error) {
            EXPECT_EQ(errorShown(), QString::fromLatin1(c.error));
        }
        bloc->add(ChatErrorEvent{QStringLiteral("reset")});
        ASSERT_TRUE(waitUntil([&] { return errorShown() == QStringLiteral("reset"); }));
    }
    // The failed prompts went with their answers: the conversation is still in pairs.
    fake_jira::PushRoutes::installServlet(*site);
    bloc->add(SendMessageEvent{QStringLiteral("x"), QStringLiteral("x")});
    ASSERT_TRUE(waitUntil([&] { return received().size() == 4; }));
    EXPECT_EQ(received(), QStringList({"shown", "You said: full prompt", "x", "You said: x"}));
    // Nothing is stored on Data Center, although the chat on screen holds two pairs.
    EXPECT_TRUE(stored().isEmpty());

    // Reopening shows no earlier answers; a servlet that does not answer fails the opening.
    open(false);
    EXPECT_EQ(received(), QStringList());
    // The failed opening still ends the wait in `open`, because an error is no longer the initial
    // state.
    on(*site, QStringLiteral("/plugins/servlet/lumeq/ai-response"), Reply{404, R"({"errorMessages":["no"]})"});
    open(false);
    EXPECT_EQ(errorShown(), QString());
}

TEST_F(ChatWithAiBlocTest, AnswersBecomeCommentsAndDescriptions)
{
    open(true);
    struct CommentCase
    {
        bool internal;
        const char *sent;
    };
    // The flag is written out in both cases: a public comment sends `false` rather than leaving
    // the property away.
    const CommentCase commentCases[] = {
        {true, R"({"body":"Answer","properties":[{"key":"sd.public.comment","value":{"internal":true}}]})"},
        {false, R"({"body":"Answer","properties":[{"key":"sd.public.comment","value":{"internal":false}}]})"},
    };
    for (const CommentCase &c : commentCases) {
        const int before = commentsAdded;
        bloc->add(AddCommentEvent{ChatIssue{QStringLiteral("TRL-1"), std::nullopt}, QStringLiteral("Answer"), c.internal});
        // The follow-up counter moves only after a write that succeeded, so the last request on
        // the site is then the one to inspect.
        ASSERT_TRUE(waitUntil([&] { return commentsAdded == before + 1; }));
        const fake_jira::RecordedRequest request = lastSiteRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, QStringLiteral("/rest/api/2/issue/TRL-1/comment"));
        EXPECT_EQ(bodyOf(request), parse(c.sent)) << request.body.toStdString();
    }

    struct DescriptionCase
    {
        std::optional<QString> current;
        bool append;
        const char *written;
    };
    // A missing and an empty description both give just "Answer", with no leading blank line.
    // Appending to "Old text" puts one blank line between the two; without append the old text is
    // replaced.
    const DescriptionCase descriptionCases[] = {
        {std::nullopt, true, "Answer"},
        {QString(), true, "Answer"},
        {QStringLiteral("Old text"), true, "Old text\n\nAnswer"},
        {QStringLiteral("Old text"), false, "Answer"},
    };
    for (const DescriptionCase &c : descriptionCases) {
        const int before = descriptionsSaved;
        bloc->add(EditDescriptionEvent{ChatIssue{QStringLiteral("TRL-1"), c.current}, QStringLiteral("Answer"), c.append});
        ASSERT_TRUE(waitUntil([&] { return descriptionsSaved == before + 1; }));
        const fake_jira::RecordedRequest request = lastSiteRequest();
        EXPECT_EQ(request.method, "PUT");
        // The whole body is compared, so an edit that also sent another field would fail here.
        EXPECT_EQ(bodyOf(request), (boost::json::value{{"fields", {{"description", c.written}}}}));
    }
    const QStringList names = recording.names();
    // One analytics event for each of the two comment cases and the four description cases above.
    EXPECT_EQ(names.count(QStringLiteral("trelliq_chat_with_ai_screen_add_comment")), 2);
    EXPECT_EQ(names.count(QStringLiteral("trelliq_chat_with_ai_screen_edit_description")), 4);
}

TEST_F(ChatWithAiBlocTest, RemovingAnAccountRemovesItsConversations)
{
    const auto account = [](const char *name, const char *site) {
        User row;
        row.username = QString::fromLatin1(name);
        row.baseUrl = QString::fromLatin1(site);
        return row;
    };
    // "ann" is the beginning of "ann_b" on the same site, so matching stored keys by a bare name
    // prefix would remove the other account's conversation as well.
    const User ann = account("ann", "https://jira.example");
    const User annB = account("ann_b", "https://jira.example");
    const User bob = account("bob", "https://other.example");
    const auto keyOf = [](const User &row, const char *issue) {
        return ChatWithAiBloc::conversationKey(*row.username, *row.baseUrl, QString::fromLatin1(issue));
    };
    testing_support::awaitDone(preferences.setMessages({{keyOf(ann, "A-1"), {"q", "a"}},
                                                        {keyOf(ann, "A-2"), {}},
                                                        {keyOf(annB, "B-1"), {"q", "b"}},
                                                        {keyOf(bob, "C-1"), {"q", "c"}}}));
    // The accounts that stay are passed along with the removed one. Both of ann's entries must go,
    // the empty one included.
    testing_support::awaitDone(preferences.removeAccountKeys(ann, {annB, bob}));
    // QMap returns its keys sorted, so the expected list has to be in key order too.
    EXPECT_EQ(stored().keys(), (QStringList{keyOf(annB, "B-1"), keyOf(bob, "C-1")}));
}

} // namespace
