/*
 * Sets up a signed-in demo user over the fake Jira, gives the tests ways to count, read and hold
 * requests, and at the end closes the components that keep() collected.
 */
#include "comments_site.h"

#include "screens/comments_screen/bloc/comments_services.h"

#include "support/await.h"

void CommentsSite::SetUp()
{
    IssueListSite::SetUp();
    analytics.configure({&recorder});
    User me;
    me.baseUrl = jira->baseUrl().toString();
    me.displayName = QStringLiteral("Demo User");
    me.isCloud = cloud();
    // A user is known by account id on Cloud and by user name elsewhere, so just one of the two is
    // set.
    if (cloud())
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    else
        me.username = QStringLiteral("demo");
    me.signature = QStringLiteral("Demo");
    user = me;
}

// Closes the components in the order they were kept, waiting until each object is really gone
// before the next. They refer to the api, toasts and analytics, which must still exist while they
// finish.
void CommentsSite::TearDown()
{
    for (auto &close : m_closing) {
        QPointer<QObject> closing = close();
        EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
    }
    m_closing.clear();
}

CommentsServices CommentsSite::services()
{
    return CommentsServices{*api, toasts, analytics, [this] { return user; },
                            [](const QString &, const QString &english) { return english; }};
}

std::vector<boost::json::value> CommentsSite::bodiesTo(const QByteArray &method, const QString &path) const
{
    std::vector<boost::json::value> bodies;
    for (const auto &request : jira->requestsTo(path)) {
        if (request.method == method)
            bodies.push_back(bodyOf(request));
    }
    return bodies;
}

int CommentsSite::countOf(const QByteArray &method, const QString &path) const
{
    int count = 0;
    for (const auto &request : jira->requestsTo(path))
        count += request.method == method ? 1 : 0;
    return count;
}

std::shared_ptr<fake_jira::AnswerHold> CommentsSite::hold(const QByteArray &method, const QString &pattern, int times)
{
    auto answers = std::make_shared<fake_jira::AnswerHold>();
    // The answer itself stays the normal one; it is merely delayed, and for this many requests.
    jira->addFault(method, pattern, fake_jira::Fault::normal().heldBy(answers).times(times));
    return answers;
}
