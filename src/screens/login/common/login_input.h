#pragma once

#include <QString>

namespace LoginInput {

/// A password or token as typed or pasted, without the blanks and line
/// breaks that pasting brings at either end (a line break inside a header
/// value would also be refused by the HTTP layer).
QString secret(const QString &typed);

} // namespace LoginInput
