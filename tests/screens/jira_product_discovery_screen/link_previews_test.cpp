/*
 * Checks link previews from the HTML reader up to the field context that fetches pages and reports
 * a state of loading, ready or failed. The fixture adds a second local server, foreign to the
 * account's site, whose recorded requests show how often a page was asked for and whether
 * credentials went along. A preview is asked for repeatedly until it leaves the loading state,
 * since the first call only starts the fetch. The remaining tests cover which addresses may open
 * and what happens when a context is destroyed during a fetch.
 */
#include "field_context_fixture.h"

#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/foreign_host.h"

#include <QSignalSpy>

namespace json = boost::json;
using testing_support::waitUntil;

namespace {

TEST(LinkPreviewReading, TitleAndIconOfAPage)
{
    struct Case
    {
        const char *html;
        LinkPreview preview;
    };
    // The reader returns the title untrimmed. A rel="icon" link wins over an earlier "shortcut
    // icon", which serves only when there is no other. The first title counts. An icon link
    // without an href gives an empty address, which differs from noFavicon, the result when no
    // icon link exists.
    const Case cases[] = {
        {R"(<html><head><title> Spec </title><link rel="shortcut icon" href="/old.ico"><link rel="icon" href="/new.png"></head></html>)",
         {" Spec ", "/new.png"}},
        {R"(<title>Only shortcut</title><link rel="shortcut icon" href="https://cdn.example/s.ico">)", {"Only shortcut", "https://cdn.example/s.ico"}},
        {R"(<p>No head at all</p>)", {LinkPreview::noTitle, LinkPreview::noFavicon}},
        {R"(<title>First</title><title>Second</title><link rel="icon">)", {"First", ""}},
        {"", {LinkPreview::noTitle, LinkPreview::noFavicon}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(readLinkPreview(QByteArray(c.html)), c.preview);
    }
}

class LinkPreviewsTest : public FieldContextTest
{
protected:
    void SetUp() override
    {
        FieldContextTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on against a
        // server that did not start.
        ASSERT_TRUE(foreign.start());
        foreign.server().route("GET", QStringLiteral("/page"), [](const auto &, const auto &) {
            return fake_jira::FakeResponse::html(QByteArrayLiteral(
                R"(<html><head><title>  Offline research  </title><link rel="icon" href="/icon.png"></head><body>x</body></html>)"));
        });
        foreign.server().route("GET", QStringLiteral("/missing"), [](const auto &, const auto &) {
            // The error page has a title on purpose: the failure must come from the 404 status,
            // not from missing content.
            return fake_jira::FakeResponse::html(QByteArrayLiteral("<title>Not here</title>"), 404);
        });
        foreign.server().route("GET", QStringLiteral("/huge"), [](const auto &, const auto &) {
            // The filler alone is 5 * 1024 * 1024 = 5,242,880 bytes. The title comes first, so a
            // reader that merely stopped early would still find it; the size has to fail the page.
            return fake_jira::FakeResponse::html(QByteArray("<title>Huge</title>") + QByteArray(5 * 1024 * 1024, 'x'));
        });
    }

    // Asks until the state is no longer "loading"; the first ask also starts the fetch. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value, so after a timeout
    // the caller still gets the last answer.
    QVariantMap previewOf(const QString &address)
    {
        const JpdValue value{json::value(address.toStdString())};
        EXPECT_TRUE(waitUntil([&] { return context.linkPreview(value).value("state") != QStringLiteral("loading"); }));
        return context.linkPreview(value);
    }

    QString at(const char *path) const { return foreign.url(QString::fromUtf8(path)).toString(); }

    fake_jira::ForeignHost foreign;
};

TEST_F(LinkPreviewsTest, APageIsFetchedOnceWithoutCredentialsAndGivesItsTitleAndIcon)
{
    const JpdValue value{json::value(at("/page").toStdString())};
    EXPECT_EQ(context.linkPreview(value).value("state"), QStringLiteral("loading"));
    // Views drawn again meanwhile ask again: still one fetch.
    EXPECT_EQ(context.linkPreview(value).value("state"), QStringLiteral("loading"));
    // The context trims the spaces around the title, which the reader keeps, and passes the icon
    // address on as the page wrote it, here relative.
    const QVariantMap preview = previewOf(at("/page"));
    EXPECT_EQ(preview.value("state"), QStringLiteral("ready"));
    EXPECT_EQ(preview.value("title"), QStringLiteral("Offline research"));
    EXPECT_EQ(preview.value("favicon"), QStringLiteral("/icon.png"));
    EXPECT_TRUE(preview.value("hasFavicon").toBool());
    // Asking once more after the page is ready must be answered from what is held: the count below
    // stays at 1.
    previewOf(at("/page"));
    EXPECT_EQ(context.previews().fetches(), 1);
    EXPECT_EQ(foreign.requests().size(), 1);
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
    EXPECT_FALSE(foreign.requests().front().hasHeader("Cookie"));
}

TEST_F(LinkPreviewsTest, APageOnTheAccountsOwnSiteIsAskedWithoutItsCredentialsToo)
{
    // The route itself offers a title, so a "ready" state would mean the request had got past the
    // sign-in.
    jira->route("GET", QStringLiteral("/wiki/page"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::html(QByteArrayLiteral("<title>Own page</title>"));
    });
    // The site asks for a sign-in when no credential comes: no preview, and nothing leaked.
    EXPECT_EQ(previewOf(jira->url(QStringLiteral("/wiki/page")).toString()).value("state"), QStringLiteral("failed"));
    const QList<fake_jira::RecordedRequest> asked = jira->requestsTo(QStringLiteral("/wiki/page"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked.front().carriesCredentials());
}

TEST_F(LinkPreviewsTest, AFailedTooLargeOrNonWebAddressShowsNoPreview)
{
    EXPECT_EQ(previewOf(at("/missing")).value("state"), QStringLiteral("failed"));
    EXPECT_EQ(previewOf(at("/huge")).value("state"), QStringLiteral("failed"));
    for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "not an address", ""}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(previewOf(QString::fromUtf8(address)).value("state"), QStringLiteral("failed"));
    }
    // Only /missing and /huge reach the network. The five addresses in the loop are refused before
    // any request is made.
    EXPECT_EQ(context.previews().fetches(), 2);
}

TEST_F(LinkPreviewsTest, OnlyWebPagesOpenInTheWebView)
{
    QSignalSpy opened(&context, &JpdFieldContext::pageRequested);
    context.openPage(JpdValue{json::value("javascript:alert(1)")});
    context.openPage(JpdValue{json::value("file:///etc/passwd")});
    context.openPage(JpdValue{json::value("https://docs.example/spec")});
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().front().toString(), QStringLiteral("https://docs.example/spec"));
}

TEST_F(LinkPreviewsTest, TheContextClosedWithAPageHeldEndsCleanly)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds back the answer to one request for /page, which keeps the fetch in flight for as long
    // as the test needs.
    foreign.server().addFault("GET", QStringLiteral("/page"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // A context of its own, since the fixture's cannot be destroyed in the middle of a test.
    auto early = std::make_unique<JpdFieldContext>();
    early->setAdapter(&*adapter);
    early->linkPreview(JpdValue{json::value(at("/page").toStdString())});
    // Waits until the server really holds the request; destroying the context sooner might end it
    // before the fetch began.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    early.reset();
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return foreign.requests().size() == 1; }));
    // Delivers whatever is still queued for the destroyed context. There is nothing to compare
    // afterwards: the test passes if this does not crash.
    QCoreApplication::processEvents();
}

} // namespace
