#include "screens/chat_with_ai_screen/chat_markup.h"

#include <QRegularExpression>
#include <QUrl>

namespace ChatMarkup {

namespace {

// A link opens only a web address: nothing on the device, no scripts.
QString webAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

void appendPlain(QList<ChatTextRun> &runs, const QString &text)
{
    if (text.isEmpty())
        return;
    ChatTextRun run;
    run.text = text;
    runs.append(run);
}

} // namespace

QList<ChatTextRun> runs(const QString &message)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((\*\*(.*?)\*\*)|(\*(.*?)\*)|(_(.*?)_)|(\[(.*?)\]\((.*?)\)))"));
    QList<ChatTextRun> result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(message);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        appendPlain(result, message.mid(last, match.capturedStart() - last));
        last = match.capturedEnd();
        ChatTextRun run;
        if (match.capturedStart(1) >= 0) {
            run.text = match.captured(2);
            run.bold = true;
        } else if (match.capturedStart(3) >= 0) {
            run.text = match.captured(4);
            run.italic = true;
        } else if (match.capturedStart(5) >= 0) {
            run.text = match.captured(6);
            run.underline = true;
        } else {
            run.text = match.captured(8);
            run.link = webAddress(match.captured(9));
            run.isLink = !run.link.isEmpty();
        }
        if (!run.text.isEmpty())
            result.append(run);
    }
    appendPlain(result, message.mid(last));
    return result;
}

bool isSocketError(const QString &message)
{
    // Asked of every message on every token: a search that ignores case finds every candidate
    // without copying the message, and only a hit is checked on its lower-case copy.
    const QLatin1String socketError("websocket error");
    return message.contains(socketError, Qt::CaseInsensitive) && message.toLower().contains(socketError);
}

} // namespace ChatMarkup
