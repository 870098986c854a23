#pragma once

#include "model/issue.h"

#include <QString>
#include <QStringList>

namespace board_card_texts {

/// The text whole when it has at most `limit` characters, else its first `limit` - 1 and "…".
/// Characters are what a reader sees as one (an emoji, a letter with its accents): a cut never
/// splits one.
QString cut(const QString &text, int limit);

/// The card's summary: at most 80 characters.
QString summary(const model::Issue &issue);

/// A sub-task card's parent line: "KEY: summary" (the key alone without a summary), at most 50
/// characters.
QString parentLine(const model::Issue &issue);

/// The lines of the board's extra card fields, in order: the field's text, else its HTML as
/// text; a field without text whose HTML is empty, "null" or only no-break spaces is left out.
QStringList extraFieldLines(const model::Issue &issue);

} // namespace board_card_texts
