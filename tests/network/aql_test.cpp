/*
 * Checks the query text built by Aql, comparing whole strings so that quoting, brackets and
 * spacing are all fixed. Values are tried both in their plain form and with characters that could
 * change the meaning of the query.
 */
#include "network/extensions/assets/aql.h"

#include <gtest/gtest.h>

namespace {

TEST(AqlTest, QuoteEscapesQuotesAndBackslashes)
{
    EXPECT_EQ(Aql::quote(QStringLiteral("ITSM-1")), QStringLiteral("\"ITSM-1\""));
    // The backslash added before a quote must not be doubled itself, while one from the input must
    // be, so a"b\c becomes "a\"b\\c".
    EXPECT_EQ(Aql::quote(QStringLiteral(R"(a"b\c)")), QStringLiteral(R"("a\"b\\c")"));
    EXPECT_EQ(Aql::quote(QStringLiteral(R"(x") OR (Key != "y)")), QStringLiteral(R"("x\") OR (Key != \"y")"))
        << "a key cannot end the literal and add a clause";
    EXPECT_EQ(Aql::quote(QString()), QStringLiteral("\"\""));
}

TEST(AqlTest, TheSchemaJoinKeepsTheWholeQueryInsideTheSchema)
{
    struct Case
    {
        std::optional<QString> schema;
        QString query;
        QString sent;
    };
    // AND binds tighter than OR, so without the brackets "objectSchemaId = 3 AND Name = A OR Name
    // = B" would also find B in other schemas. A blank query leaves out the AND, since nothing
    // would follow it.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Name like lap"), QStringLiteral("Name like lap")},
        {std::nullopt, QString(), QString()},
        {QStringLiteral("3"), QString(), QStringLiteral("objectSchemaId = 3")},
        {QStringLiteral("3"), QStringLiteral("  "), QStringLiteral("objectSchemaId = 3")},
        {QStringLiteral("3"), QStringLiteral("Name = A OR Name = B"),
         QStringLiteral("objectSchemaId = 3 AND (Name = A OR Name = B)")},
        {QStringLiteral("3 OR 1=1"), QStringLiteral("Name = A"), QStringLiteral("objectSchemaId = \"3 OR 1=1\" AND (Name = A)")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Aql::inSchema(c.schema, c.query), c.sent) << c.query.toStdString();
}

TEST(AqlTest, InboundReferencesQuoteTheKey)
{
    EXPECT_EQ(Aql::inboundReferences(QStringLiteral("ITSM-5"), QStringLiteral("23")),
              QStringLiteral("object HAVING outR(Key = \"ITSM-5\") AND objectTypeId = 23"));
    // An id that is not a plain number is quoted, which turns "23 OR 1" into one value instead of
    // a second condition.
    EXPECT_EQ(Aql::inboundReferences(QStringLiteral("A\")OR(\"B"), QStringLiteral("23 OR 1")),
              QStringLiteral("object HAVING outR(Key = \"A\\\")OR(\\\"B\") AND objectTypeId = \"23 OR 1\""));
}

} // namespace
