/*
 * Checks which issue and which tab a push message opens. One test builds messages with the
 * message() helper and varies title and key; the other feeds nested JSON text to targetOfPayload.
 * Both expect nullopt when nothing may open.
 */
#include "screens/home_screen/push_rules.h"

#include <gtest/gtest.h>

namespace {

// A null title makes a message without a notification part, and a null key leaves issueKey out of
// the data instead of storing an empty one.
PushMessage message(const char *title, const char *key)
{
    PushMessage m;
    m.hasNotification = title != nullptr;
    m.title = QString::fromUtf8(title ? title : "");
    if (key)
        m.data.insert(QStringLiteral("issueKey"), QString::fromUtf8(key));
    return m;
}

// Tab 1 is expected for "mentioned" and "edited"; a status change, a capitalised "Commented" and a
// missing title give tab 0.
TEST(PushRules, TheTitleChoosesTheTabAndAMessageWithoutKeyOpensNothing)
{
    struct Case
    {
        const char *title;
        const char *key;
        std::optional<PushTarget> target;
    };
    const Case cases[] = {
        {"Bob mentioned you in ABC-2", "ABC-2", PushTarget{QStringLiteral("ABC-2"), 1}},
        {"Bob changed the status of ABC-2", "ABC-2", PushTarget{QStringLiteral("ABC-2"), 0}},
        {"Bob Commented on ABC-2", "ABC-2", PushTarget{QStringLiteral("ABC-2"), 0}},
        {"Bob edited ABC-2", "ABC-2", PushTarget{QStringLiteral("ABC-2"), 1}},
        {nullptr, "ABC-4", PushTarget{QStringLiteral("ABC-4"), 0}},
        {"Ann commented on ABC-1", nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title ? c.title : "(no notification part)");
        EXPECT_EQ(PushRules::targetOf(message(c.title, c.key)), c.target);
    }
}

TEST(PushRules, ALocalPayloadOpensOnlyInItsThreeLevelForm)
{
    const QString inner = QStringLiteral(R"j({"big_text_summary":"Ann deleted a comment on ABC-3","issueKey":"ABC-3"})j");
    const auto asText = [](const QString &json) {
        QString escaped = json;
        // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
        // added for the quotes would be doubled too.
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    };
    const QString middle = QStringLiteral("{\"data\":") + asText(inner) + QLatin1Char('}');
    const QString payload = QStringLiteral("{\"data\":") + asText(middle) + QLatin1Char('}');
    EXPECT_EQ(PushRules::targetOfPayload(payload), (PushTarget{QStringLiteral("ABC-3"), 1}));

    // Here middle is inserted without asText, which makes it a JSON object.
    const QString objectInside = QStringLiteral("{\"data\":") + middle + QLatin1Char('}');
    EXPECT_EQ(PushRules::targetOfPayload(objectInside), std::nullopt) << "the second level is an object, not a text";
    EXPECT_EQ(PushRules::targetOfPayload(QStringLiteral("not json")), std::nullopt);
    EXPECT_EQ(PushRules::targetOfPayload(QString()), std::nullopt);
}

} // namespace
