/*
 * Looks placeholders up in the session's translations with English fallbacks, and recognises the
 * texts that stand for an empty choice.
 */
#include "core_widgets/fields/functions/field_texts.h"

#include "core_widgets/fields/skeletons/field_session.h"

QString FieldTexts::selectPlaceholder(const FieldSession &session)
{
    return session.translate(QStringLiteral("selectValue")).value_or(QStringLiteral("Select a Value"));
}

QString FieldTexts::typingPlaceholder(const FieldSession *session)
{
    const QString fallback = QStringLiteral("Start typing here");
    // A null session skips the lookup and gives the English text.
    return session ? session->translate(QStringLiteral("startTypingHere")).value_or(fallback) : fallback;
}

bool FieldTexts::isHintText(const QString &text)
{
    // Entries must be in lower case, since the text is lowered before the lookup: "Select a Value"
    // matches the first one.
    static const QStringList hints{QStringLiteral("select a value"), QStringLiteral("filter with"),
                                   QStringLiteral("please select"), QStringLiteral("select a project"),
                                   QStringLiteral("select an issuetype")};
    return text.isEmpty() || hints.contains(text.toLower());
}
