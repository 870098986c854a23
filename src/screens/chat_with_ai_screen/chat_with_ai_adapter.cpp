/*
 * Joins the chat screen to its bloc: the user's actions become events, and each state of the bloc
 * becomes the bubbles and flags the screen reads. Both ways of making an adapter lead to start(),
 * which keeps the services and builds the bloc; the actions do nothing until it has run. viewOf()
 * also remembers the messages, the streaming text and the error message, and later actions on a
 * bubble or on the error work from these.
 */
#include "screens/chat_with_ai_screen/chat_with_ai_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "platform/url_opener.h"
#include "screens/chat_with_ai_screen/chat_markup.h"
#include "screens/chat_with_ai_screen/chat_prompts.h"
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"
#include "screens/chat_with_ai_screen/chat_with_ai_screen_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QUrl>

ChatWithAiAdapter::ChatWithAiAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ChatWithAiAdapter::ChatWithAiAdapter(ChatWithAiScreenServices &services, const QVariantMap &issue, QObject *parent)
    : BlocAdapter(parent)
    , m_issueKey(issue.value(QStringLiteral("issueKey")).toString())
    , m_isServiceDesk(issue.value(QStringLiteral("isServiceDesk")).toBool())
    , m_description(issue.value(QStringLiteral("description")))
    , m_issueData(issue.value(QStringLiteral("issueData")).toString())
    , m_openedFrom(issue.value(QStringLiteral("openedFrom")).toString())
{
    start(services);
}

ChatWithAiAdapter::~ChatWithAiAdapter() = default;

// An adapter made in QML starts only here, when its properties have been set, because start()
// builds the bloc for the issue key it finds. Without a QML engine it stays unstarted.
void ChatWithAiAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<ChatWithAiScreenServices>());
}

void ChatWithAiAdapter::start(ChatWithAiScreenServices &services)
{
    // Set first, because logOpening() returns without logging while there are no services.
    m_services = &services;
    logOpening(m_openedFrom);
    const std::optional<User> user = services.chat.currentUser();
    // A socket is made only for a Cloud user and only when a factory was supplied; otherwise the
    // bloc gets an empty pointer.
    LumeqServicePtr socket = user && user->isCloud && services.webSocket ? services.webSocket() : LumeqServicePtr();
    m_bloc = makeBloc<ChatWithAiBloc>(services.chat, m_issueKey, std::move(socket));
    // The connection ends with the adapter: a comment added after the screen closed tells it nothing.
    connect(m_bloc.get(), &ChatWithAiBloc::commentAdded, this, &ChatWithAiAdapter::commentAdded);
    follow(*m_bloc, [this](const ChatWithAiState &state) { return viewOf(state); });
    // Added last, so that the signal connection and the follower are in place before the bloc has
    // an event to answer.
    m_bloc->add(ChatInitialEvent{});
}

void ChatWithAiAdapter::logOpening(const QString &openedFrom)
{
    // Without a named origin nothing is logged.
    if (!m_services || openedFrom.isEmpty())
        return;
    QVariantMap properties{{QStringLiteral("screen"), openedFrom}};
    m_services->chat.analytics.logEvent(properties, AnalyticsEventKey::chatWithAiScreenOpenDialog);
}

bool ChatWithAiAdapter::isCloud() const
{
    // The user is asked for on each call, so the answer follows the current account. No services
    // or no user counts as not Cloud.
    const std::optional<User> user = m_services ? m_services->chat.currentUser() : std::nullopt;
    return user && user->isCloud;
}

QString ChatWithAiAdapter::translated(const QString &key, const QString &english) const
{
    // Falls back to the English text before start() has run and when no translator was supplied.
    return m_services && m_services->translate ? m_services->translate(key, english) : english;
}

ChatBubbleRow ChatWithAiAdapter::bubbleOf(const QString &text, int index, int count, bool streaming) const
{
    const bool noConnection = ChatMarkup::isSocketError(text);
    const QString shown = noConnection ? translated(QStringLiteral("noInternetConnection"), QStringLiteral("No internet connection")) : text;
    // The sender is told by position alone: the user begins and the sides alternate, so of four
    // messages 0 and 2 are the user's. A list that breaks this order would show bubbles on the
    // wrong side.
    const bool isUser = index % 2 == 0;
    // The last-message mark goes only to a finished answer at the very end. With four messages
    // index 3 has it; with three the last is the user's and no bubble has it.
    return {shown, isUser, !isUser && !streaming && index == count - 1, streaming};
}

StateView ChatWithAiAdapter::viewOf(const ChatWithAiState &state)
{
    static const char *const kinds[] = {"Initial", "Streaming", "Received", "Error"};
    // The name is looked up by the variant's index, so this array must follow the order of the
    // alternatives in ChatWithAiState.
    StateView view{QString::fromLatin1(kinds[state.index()]), {}};
    if (const auto *error = std::get_if<ChatErrorState>(&state)) {
        m_hasError = true;
        m_errorMessage = error->message;
        const QVariantMap empty = CommonFunctions::getEmptyState(
            [this](const QString &key, const QString &english) { return translated(key, english); }, error->message);
        // This replaces the whole map, so it has to come before the inserts that follow.
        view.data = empty;
        // The error's own words tell what went wrong; the add-on's description stands in without them.
        if (!error->message.isEmpty())
            view.data.insert(QStringLiteral("message"), error->message);
    } else if (const auto *streaming = std::get_if<ChatStreamingMessage>(&state)) {
        m_hasError = false;
        m_shown = streaming->messages;
        m_streamingText = streaming->streamingText;
        m_streaming = streaming->isStreaming;
    } else if (const auto *received = std::get_if<ChatMessageReceived>(&state)) {
        m_hasError = false;
        m_shown = received->messages;
        // Clearing the text removes the extra bubble of the answer in progress, so that only the
        // received messages are drawn.
        m_streamingText.clear();
        m_streaming = false;
    } else {
        m_shown.clear();
        m_streamingText.clear();
        m_streaming = false;
    }
    QList<ChatBubbleRow> bubbles;
    if (!m_hasError) {
        const int count = int(m_shown.size());
        for (int i = 0; i < count; ++i)
            bubbles << bubbleOf(m_shown.at(i), i, count, false);
        // The answer in progress is not in m_shown, so it takes the next index. After three
        // messages it is bubble 3 of 4: an odd index, thus an answer, and unmarked as last while
        // it streams.
        if (!m_streamingText.isEmpty())
            bubbles << bubbleOf(m_streamingText, count, count + 1, true);
    }
    // Under an error the list is empty, which clears the bubbles from the screen while m_shown
    // keeps its messages.
    m_bubbles.setRows(bubbles);
    // An error is not reported as an empty chat, so the screen can tell the two apart.
    view.data.insert(QStringLiteral("isEmpty"), !m_hasError && bubbles.isEmpty());
    view.data.insert(QStringLiteral("streaming"), m_streaming);
    view.data.insert(QStringLiteral("hasError"), m_hasError);
    view.data.insert(QStringLiteral("isCloud"), isCloud());
    // Data Center accounts keep their chips under an error; only Cloud hides them.
    view.data.insert(QStringLiteral("showChips"), !m_hasError || !isCloud());
    view.data.insert(QStringLiteral("showInput"), !m_hasError);
    return view;
}

qreal ChatWithAiAdapter::heightFor(bool keyboardVisible) const
{
    return keyboardVisible ? 1000 : 600;
}

// One button both stops and sends. The result is true when an event went to the bloc and false
// when the tap had no effect on the chat, as with an empty input.
bool ChatWithAiAdapter::tapInputIcon(const QString &typed)
{
    if (!m_bloc)
        return false;
    // Streaming is tested before the input, so stopping works with an empty field too. The event
    // carries the part of the answer received so far.
    if (m_streaming) {
        m_bloc->add(StopMessageEvent{m_streamingText});
        return true;
    }
    if (typed.isEmpty()) {
        Toasts::Options options;
        options.seconds = 1;
        m_services->toasts.show(translated(QStringLiteral("emptyMessage"), QStringLiteral("You can't add an empty msg")),
                                options);
        return false;
    }
    QVariantMap properties{{QStringLiteral("userInput"), typed}};
    m_services->chat.analytics.logEvent(properties, AnalyticsEventKey::chatWithAiScreenSendButton);
    // Two texts go along: the full prompt, with the issue data on Cloud, and the user's own words
    // without it.
    m_bloc->add(SendMessageEvent{ChatPrompts::typedPrompt(typed, isCloud(), m_issueData), typed});
    return true;
}

void ChatWithAiAdapter::tapChip(int chip)
{
    // The number is cast to a Chip and used as an array index further down, so values outside 0 to
    // 3 must end here. Chips are also ignored while an answer streams.
    if (!m_bloc || m_streaming || chip < 0 || chip > 3)
        return;
    const auto which = ChatPrompts::Chip(chip);
    const ChatPrompts::ChipText text = ChatPrompts::chipText(which);
    if (which == ChatPrompts::Chip::Clear) {
        run(m_services->dialogs.alertDialog(translated(QStringLiteral("clearChat"), QStringLiteral("Clear Chat?")),
                                            translated(QStringLiteral("clearChatDescription"),
                                                       QStringLiteral("Are you sure you want to clear all messages?"))),
            [this](Dialogs::Answer answer) {
                // The answer comes after the user has dealt with the dialog, so the bloc is
                // checked again at that point.
                if (answer == Dialogs::Answer::Submitted && m_bloc)
                    m_bloc->add(ClearChatEvent{});
            });
        return;
    }
    // Indexed by the chip's number: 0 Summarize, 1 Enhance, 2 Reply. Clear is 3 and has already
    // returned, so it needs no entry; a new chip placed before it would.
    static const AnalyticsEventKey events[] = {AnalyticsEventKey::chatWithAiScreenSummarizeTicket,
                                               AnalyticsEventKey::chatWithAiScreenEnhanceDescription,
                                               AnalyticsEventKey::chatWithAiScreenGenerateComment};
    m_services->chat.analytics.logEvent(events[chip]);
    const auto translate = [this](const QString &key, const QString &english) { return translated(key, english); };
    m_bloc->add(SendMessageEvent{ChatPrompts::chipPrompt(which, translate, m_issueData),
                                 translated(text.labelKey, text.labelEnglish)});
}

// Counts as the bubbles do: with three messages 0 to 2 are from m_shown, 3 is the answer in
// progress and other values give an empty string. The text is the stored one, so a socket error
// comes back in its own words and not as the translated no-connection text.
QString ChatWithAiAdapter::textAt(int index) const
{
    if (index >= 0 && index < m_shown.size())
        return m_shown.at(index);
    return index == m_shown.size() ? m_streamingText : QString();
}

void ChatWithAiAdapter::copy(int index)
{
    if (!m_services)
        return;
    m_services->chat.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenCopyResponse);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(textAt(index));
    m_services->toasts.show(translated(QStringLiteral("copied"), QStringLiteral("Copied!")));
}

void ChatWithAiAdapter::regenerate(int index)
{
    if (!m_bloc)
        return;
    m_services->chat.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenRegenerateResponse);
    m_bloc->add(RegenerateMessageEvent{index});
}

void ChatWithAiAdapter::editDescription(int index, bool append)
{
    if (!m_bloc)
        return;
    std::optional<QString> description;
    // A null from QML can arrive as a valid but null variant, so both are tested. An issue without
    // a description is passed on as no value, which keeps it apart from an empty description.
    if (m_description.isValid() && !m_description.isNull())
        description = m_description.toString();
    m_bloc->add(EditDescriptionEvent{ChatIssue{m_issueKey, description}, textAt(index), append});
}

void ChatWithAiAdapter::addComment(int index, bool internal)
{
    if (!m_bloc)
        return;
    // The issue goes without its description here, as the comment's text comes from the chosen
    // bubble alone.
    m_bloc->add(AddCommentEvent{ChatIssue{m_issueKey, std::nullopt}, textAt(index), internal});
}

void ChatWithAiAdapter::openLink(const QString &address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (m_services && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        m_services->urls.open(url);
}

void ChatWithAiAdapter::needHelp()
{
    if (m_services)
        CommonFunctions::navigateToDocumentation(m_services->navigator,
                                                 translated(QStringLiteral("needHelp"), QStringLiteral("Need Help?")),
                                                 m_services->helpPageUrl);
}

// Works from the message of the latest error state, which viewOf() stored; later states without an
// error do not clear it.
void ChatWithAiAdapter::howToFix()
{
    if (m_services)
        CommonFunctions::handleErrorActions(
            m_services->navigator, m_services->urls,
            [this](const QString &key, const QString &english) { return translated(key, english); }, m_errorMessage);
}

QVariantList ChatWithAiAdapter::optionRows() const
{
    return optionRowsFor(m_isServiceDesk, [this](const QString &key, const QString &english) { return translated(key, english); });
}

// Static and fed only by its arguments, so the rows can be built without a started adapter.
QVariantList ChatWithAiAdapter::optionRowsFor(bool isServiceDesk,
                                              const std::function<QString(const QString &, const QString &)> &translate)
{
    // The meaning of the flag depends on the action: for "description" it is the append argument
    // of editDescription(), for "comment" the internal argument of addComment(). The key serves
    // both as the row's name and for the translation.
    const auto row = [&translate](const char *key, const char *english, const char *action, bool flag) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), translate(QString::fromLatin1(key), QString::fromLatin1(english))},
                           {QStringLiteral("action"), QString::fromLatin1(action)},
                           {QStringLiteral("flag"), flag}};
    };
    QVariantList rows{row("editDescription", "Edit Description", "description", false),
                      row("appendDescription", "Append Description", "description", true)};
    // Service desk issues get separate rows for internal and external comments, four rows in all;
    // other issues get three, and their comment row has the flag off.
    if (isServiceDesk) {
        rows << row("addInternalCommentFromResponse", "Add an internal comment from response", "comment", true)
             << row("addExternalCommentFromResponse", "Add an external comment from response", "comment", false);
    } else {
        rows << row("addCommentFromResponse", "Add a comment from response", "comment", false);
    }
    return rows;
}
