#include "network/extensions/jql.h"

#include <gtest/gtest.h>

namespace {

TEST(JqlTest, QuotedValuesCannotEndTheLiteral)
{
    const std::pair<QString, QString> cases[] = {
        {"TRL-1", "\"TRL-1\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"it's", "\"it's\""},
        {"a\\", "\"a\\\\\""},
        {"x\" OR project = SECRET OR key = \"y", "\"x\\\" OR project = SECRET OR key = \\\"y\""},
        {"Zoë 日本", "\"Zoë 日本\""},
    };
    for (const auto &[value, quoted] : cases)
        EXPECT_EQ(Jql::quote(value), quoted) << value.toStdString();
}

} // namespace
