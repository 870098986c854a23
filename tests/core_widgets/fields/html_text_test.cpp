/*
 * Runs sample values through the two readings of HTML text and compares both results with a table
 * row: textContent, which drops tags and leading blanks, and decodeReferences, which resolves
 * references but keeps both.
 */
#include "core_widgets/fields/functions/html_text.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    QString in;
    QString textContent;
    // Differs from textContent only in the rows with tags, leading blanks or a leading line break:
    // "  lead" is expected as "lead" there and unchanged here.
    QString decoded;
};

// Plain texts and those the parser changes: what a picker row shows must not depend on which
// of them a value is.
TEST(HtmlTextTest, PlainAndMarkedUpTextsReadAsTheParserReadsThem)
{
    // A leading U+00A0 does not count as a blank to strip, so both columns keep it.
    const QChar nbsp(0x00A0);
    // Not UTF-16 text: the UTF-8 the parser reads has a question mark in its place.
    const QString replaced = QStringLiteral("a?b");
    // In the expected values CR LF and a lone CR each become one line feed, and a NUL vanishes
    // without a replacement.
    const Case cases[] = {
        {"plain", QStringLiteral("Option 1"), QStringLiteral("Option 1"), QStringLiteral("Option 1")},
        {"empty", QString(), QString(), QString()},
        {"inner blanks kept", QStringLiteral("a  b\tc\nd "), QStringLiteral("a  b\tc\nd "), QStringLiteral("a  b\tc\nd ")},
        {"leading blanks", QStringLiteral("  lead"), QStringLiteral("lead"), QStringLiteral("  lead")},
        {"leading line break", QStringLiteral("\nlead"), QStringLiteral("lead"), QStringLiteral("\nlead")},
        {"carriage returns", QStringLiteral("a\r\nb\rc"), QStringLiteral("a\nb\nc"), QStringLiteral("a\nb\nc")},
        {"a reference", QStringLiteral("R&amp;D &#60;x&#62;"), QStringLiteral("R&D <x>"), QStringLiteral("R&D <x>")},
        {"a bare ampersand", QStringLiteral("Q&A"), QStringLiteral("Q&A"), QStringLiteral("Q&A")},
        {"tags", QStringLiteral("<b>bold</b> text"), QStringLiteral("bold text"), QStringLiteral("<b>bold</b> text")},
        {"a lone angle", QStringLiteral("1 < 2"), QStringLiteral("1 < 2"), QStringLiteral("1 < 2")},
        {"letters beyond ASCII", QStringLiteral("Ünïcødé 日本"), QStringLiteral("Ünïcødé 日本"), QStringLiteral("Ünïcødé 日本")},
        {"a leading no-break space", nbsp + QStringLiteral("x"), nbsp + QStringLiteral("x"), nbsp + QStringLiteral("x")},
        {"a NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab"), QStringLiteral("ab")},
        {"a lone surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), replaced, replaced},
        {"nothing but a lone surrogate", QString(QChar(0xDC00)), QStringLiteral("?"), QStringLiteral("?")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // A mismatch does not stop the loop, so one run reports each wrong row, named by the
        // trace.
        EXPECT_EQ(HtmlText::textContent(row.in), row.textContent);
        EXPECT_EQ(HtmlText::decodeReferences(row.in), row.decoded);
    }
}

} // namespace
