/*
 * Feeds an answer's text to a ChatAnswerText that writes into the document of a live QML TextEdit,
 * then reads that document back as markup through drawnMarkup. Each setText call hands over the
 * whole text so far, not just the new token. One test compares the stepwise result with a single
 * write, one follows contentsChange to see where each step writes, and one moves a writer that
 * already has a text to another document.
 */
#include "drawn_markup.h"

#include "screens/chat_with_ai_screen/chat_answer_text.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A real text view and the writer of its document.
class AnswerView
{
public:
    AnswerView()
    {
        QQmlComponent component(&engine);
        // The inline source compiles synchronously, so create() can follow at once. The component
        // may go when the constructor ends, because the created view is held by the unique_ptr.
        component.setData("import QtQuick\nTextEdit { textFormat: TextEdit.PlainText }", QUrl());
        view.reset(component.create());
        writer.setDocument(view->property("textDocument").value<QQuickTextDocument *>());
    }
    QTextDocument *document() const { return writer.document()->textDocument(); }

    // Members are destroyed in reverse order: the writer goes before the view that owns its
    // document, and the view before its engine.
    QQmlEngine engine;
    std::unique_ptr<QObject> view;
    ChatAnswerText writer;
};

// `texts` holds successive states of one answer; `drawn` is the markup expected after the last of
// them.
struct Stream
{
    const char *name;
    QStringList texts;
    QString drawn;
};

TEST(ChatAnswerText, AStreamDrawsWhatItsWholeTextDraws)
{
    const QList<Stream> streams{
        {"a bold stretch split over tokens",
         {"Restart the **lo", "Restart the **login", "Restart the **login** service"},
         "Restart the **login** service"},
        {"lines, the markup of each its own",
         {"**One**", "**One**\n*two", "**One**\n*two* and _three_\n", "**One**\n*two* and _three_\n[guide](https://x.example/g)"},
         "**One**\n*two* and _three_\n[guide](https://x.example/g)"},
        {"only web addresses are links", {"[local](file:///etc/passwd)"}, "local"},
        {"a text that does not grow is written again",
         {"First **answer** here", "Second"},
         "Second"},
        {"an emptied text", {"Some\ntext", ""}, ""},
    };
    for (const Stream &stream : streams) {
        SCOPED_TRACE(stream.name);
        AnswerView streamed;
        for (const QString &text : stream.texts)
            streamed.writer.setText(text);
        // This writer sees just the final text. Comparing both documents with the same literal
        // also catches an error the two ways of writing share.
        AnswerView whole;
        whole.writer.setText(stream.texts.last());
        EXPECT_EQ(drawnMarkup(streamed.document()), stream.drawn);
        EXPECT_EQ(drawnMarkup(whole.document()), stream.drawn);
        EXPECT_EQ(streamed.document()->toPlainText(), whole.document()->toPlainText());
    }
}

TEST(ChatAnswerText, ATokenWritesOnlyTheLastLineAgain)
{
    AnswerView view;
    view.writer.setText(QStringLiteral("**First** line\nSecond line"));
    // Taken after the first write and before the spy exists, so that write is not counted. The
    // position stays valid because the line before it is not rewritten.
    const int lastLine = view.document()->findBlockByNumber(1).position();
    QSignalSpy writes(view.document(), &QTextDocument::contentsChange);
    view.writer.setText(QStringLiteral("**First** line\nSecond line, then **more"));
    // The closing marker turns the already written "more" bold, so appending the new characters
    // would not be enough.
    view.writer.setText(QStringLiteral("**First** line\nSecond line, then **more**\nThird"));
    // One change of the document a token, so that its view lays the document out once a token.
    ASSERT_EQ(writes.size(), 2);
    // The first argument of contentsChange is the position where the change begins.
    for (const QList<QVariant> &write : writes)
        EXPECT_GE(write.at(0).toInt(), lastLine) << "the lines before the last one stay as they are";
    EXPECT_EQ(drawnMarkup(view.document()), QStringLiteral("**First** line\nSecond line, then **more**\nThird"));
    EXPECT_FALSE(view.document()->isUndoAvailable()) << "a long answer keeps no history of its tokens";
}

// A message's view made anew (a list's delegate) is given the whole message, every line with its markup.
TEST(ChatAnswerText, ANewViewIsWrittenTheWholeMessage)
{
    AnswerView first;
    first.writer.setText(QStringLiteral("**One**\n*two*"));
    AnswerView second;
    // No setText follows, so the text has to come from what the writer kept.
    first.writer.setDocument(second.view->property("textDocument").value<QQuickTextDocument *>());
    EXPECT_EQ(drawnMarkup(first.writer.document()->textDocument()), QStringLiteral("**One**\n*two*"));
}

} // namespace
