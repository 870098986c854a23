#include "app/app_policy_prompts.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/preference_records.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/issue.h"
#include "network/extensions/jql.h"

#include "qml/app_flow_test.h"
#include "../project_mode_view_screen/project_app_flow_test.h"
#include "support/await.h"
#include "support/qml_warnings.h"
#include "support/fake_jira/foreign_host.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/transition_screen_routes.h"

#include <QFont>
#include <QScopeGuard>
#include <QQuickItem>

#include <algorithm>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

/// Every item under `from` with the object name, in tree order.
QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// A person signs in to the fake Data Center site and lands on their own
// issues; they page the list, search it and open an issue from it.
class IssueListFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    IssueListFlowTest() { windowSize = QSize(400, 800); }

    QQuickItem *shown(const QString &name) const { return shownItem(name); }

    QList<fake_jira::RecordedRequest> searches() const { return site.requestsTo(QStringLiteral("/rest/api/2/search")); }
    /// The searches asking for the page that starts at `startAt`.
    qsizetype pageRequests(int startAt) const
    {
        const QList<fake_jira::RecordedRequest> all = searches();
        return std::count_if(all.cbegin(), all.cend(), [startAt](const fake_jira::RecordedRequest &search) {
            return boost::json::parse(search.body.toStdString()).at("startAt") == startAt;
        });
    }

    QString lastJql() const
    {
        const QByteArray body = searches().last().body;
        const boost::json::value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(json.at("jql").as_string()));
    }

    /// -1 while no list is shown: the waits that read it look again at their next turn.
    int rows() const
    {
        const QQuickItem *list = cards();
        return list ? list->property("count").toInt() : -1;
    }
    QQuickItem *cards() const { return shown(QStringLiteral("issueListView")); }

    /// Whether the list has made a delegate for the row: a view applies its model's
    /// changes on its next polish, and a jump made before that leaves it unfilled.
    /// The rows the list has made, pooled ones too; none while no list is shown.
    QList<QQuickItem *> madeRows() const
    {
        const QQuickItem *list = cards();
        return list ? list->property("contentItem").value<QQuickItem *>()->childItems() : QList<QQuickItem *>();
    }

    bool laidOut(int index) const
    {
        const auto rows = madeRows();
        return std::any_of(rows.begin(), rows.end(), [&](QQuickItem *row) {
            // A pooled row is hidden and keeps the index it had.
            const QVariant at = row->property("index");
            return row->isVisible() && at.isValid() && at.toInt() == index;
        });
    }
};

TEST_F(IssueListFlowTest, SignedInTheirIssuesPageSearchAndKeepTheirPlace)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; })) << "a first page and the loading row";
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
    EXPECT_TRUE(lastJql().startsWith(QStringLiteral("assignee = currentUser()"))) << lastJql().toStdString();
    ASSERT_TRUE(shown(QStringLiteral("issueListCounter"))) << "Data Center reports a total";

    // Scrolled to its end, the list asks for the next page and appends it.
    // (Counted by page: the sign-in's state may have started a home shell of its own under the
    // greeting, whose first search can reach the site late.)
    QQuickItem *list = cards();
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    ASSERT_TRUE(waitUntil([&] { return rows() > 21 && laidOut(21); })) << "the next page is laid out";
    EXPECT_EQ(pageRequests(20), 1);

    // A tapped card opens its issue's details and, back from them, the list stands where it stood.
    list->setProperty("contentY", 400);
    const qreal place = list->property("contentY").toReal();
    QQuickItem *card = nullptr;
    const auto findCard = [&] {
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            QQuickItem *found = findItem(item, QStringLiteral("roomyCard"));
            const qreal top = found ? found->mapToItem(list, QPointF(0, 0)).y() : -1;
            // A card whose top lies in view, clear of the counter at the bottom.
            if (found && found->isVisible() && top >= 0 && top + 40 < list->height() - 100) {
                card = found;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(findCard));
    ASSERT_TRUE(card);
    QQuickItem *holder = card;
    while (holder && !holder->property("card").isValid())
        holder = holder->parentItem();
    ASSERT_TRUE(holder);
    const QString key = holder->property("card").toMap().value(QStringLiteral("key")).toString();
    ASSERT_FALSE(key.isEmpty());
    const QPointF near = card->mapToScene(QPointF(card->width() / 2, 20));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, near.toPoint());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    const auto opened = scope->app->navigator().entries().last().arguments.value(QStringLiteral("issue"));
    ASSERT_TRUE(opened.value<model::IssuePtr>());
    EXPECT_EQ(opened.value<model::IssuePtr>()->key, key);
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:summary")) != nullptr; })) << "the details loaded";
    tap(shown(QStringLiteral("detailsBack")));
    ASSERT_TRUE(waitUntil([&] { return cards() != nullptr; }));
    EXPECT_EQ(list->property("contentY").toReal(), place);

    // The search goes out once the typing has settled on the app's clock.
    const qsizetype beforeSearch = searches().size();
    type(QStringLiteral("issueListSearch"), QStringLiteral("TRL-1"));
    scope->clock.advanceMs(500);
    ASSERT_TRUE(waitUntil([&] { return searches().size() == beforeSearch + 1; }));
    EXPECT_TRUE(lastJql().contains(QStringLiteral("TRL-1"))) << lastJql().toStdString();
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() > 0; }));

    // Sorted by a field picked in the sort sheet, the search kept.
    tap(shown(QStringLiteral("issueListSort")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sortFilter")) != nullptr; }));
    type(QStringLiteral("sortFilter"), QStringLiteral("Priority"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sortField_0")) != nullptr; }));
    EXPECT_EQ(shown(QStringLiteral("sortField_0"))->property("text").toString(), QStringLiteral("Priority"));
    tap(shown(QStringLiteral("sortField_0")));
    const qsizetype beforeSort = searches().size();
    tap(shown(QStringLiteral("sortDone")));
    ASSERT_TRUE(waitUntil([&] { return searches().size() > beforeSort; }));
    EXPECT_TRUE(lastJql().contains(QStringLiteral("ORDER BY priority ASC"), Qt::CaseInsensitive)) << lastJql().toStdString();
    EXPECT_TRUE(lastJql().contains(QStringLiteral("TRL-1"))) << lastJql().toStdString();
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("issueListSortDot")) != nullptr; }));
}

// A list sorted (or searched) from far down shows the new list from its first issue, and
// the counter follows what the view shows, also when a layout change alone moves it.
TEST_F(IssueListFlowTest, ASortedListStartsAtItsFirstIssueAndTheCounterFollowsTheView)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    // Paged to its last issue, where no loading row follows.
    QQuickItem *list = cards();
    for (int shownRows = rows(); shownRows % 20 == 1;) {
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        ASSERT_TRUE(waitUntil([&] { return rows() != shownRows && laidOut(shownRows - 1); })) << "rows: " << shownRows;
        shownRows = rows();
    }
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    const auto indexAt = [&](qreal y) {
        int at = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, at), Q_ARG(qreal, list->width() / 2),
                                  Q_ARG(qreal, list->property("contentY").toReal() + y));
        return at;
    };
    const auto counter = [&] {
        QQuickItem *box = shown(QStringLiteral("issueListCounter"));
        for (QQuickItem *child : box ? box->childItems() : QList<QQuickItem *>())
            if (child->property("text").isValid())
                return child->property("text").toString();
        return QString();
    };
    const auto counterFollows = [&] {
        return counter().startsWith(QString::number(indexAt(list->height() - 1) + 1) + QLatin1Char(' '));
    };
    ASSERT_GT(indexAt(1), 10) << "the list stands far from its start";

    tap(shown(QStringLiteral("issueListSort")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sortFilter")) != nullptr; }));
    type(QStringLiteral("sortFilter"), QStringLiteral("Priority"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sortField_0")) != nullptr; }));
    tap(shown(QStringLiteral("sortField_0")));
    tap(shown(QStringLiteral("sortDone")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("issueListSortDot")) && rows() == 21 && laidOut(0); }));
    ASSERT_TRUE(waitUntil([&] { return indexAt(1) == 0; })) << "the first issue shown is " << indexAt(1);
    EXPECT_TRUE(waitUntil(counterFollows)) << counter().toStdString();

    // The compact cards show more issues at once: the counter counts them without a scroll.
    const QString roomy = counter();
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sortFilter")) == nullptr; })) << "the sort sheet has gone";
    tap(QStringLiteral("issueListMenu"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("listMenu_appearance")) != nullptr; }));
    // The menu's pictures: copy, share and a QR code for the JQL's entries.
    QStringList pictures;
    for (const char *entry : {"copyJql", "shareJql", "generateQrCode"})
        pictures << shown(QStringLiteral("listMenu_") + QLatin1String(entry))->property("iconName").toString();
    EXPECT_EQ(pictures, (QStringList{QStringLiteral("copy"), QStringLiteral("share"), QStringLiteral("qrCode")}));
    tap(shown(QStringLiteral("listMenu_appearance")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("viewMode_compact")) != nullptr; }));
    tap(shown(QStringLiteral("viewMode_compact")));
    tap(QStringLiteral("viewModeClose"));
    ASSERT_TRUE(waitUntil([&] { return counter() != roomy && counterFollows(); }))
        << roomy.toStdString() << " then " << counter().toStdString();
}

// Fields chosen in the fields sheet show on the roomy cards in their card form: the first
// page asks for them, the pages after it for the default fields only, whose cards show the
// field records' own values (none) and so only what the issue carries.
/// The text items under `from` that show exactly `text`.
QList<QQuickItem *> textsShowing(QQuickItem *from, const QString &text)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (child->inherits("QQuickText") && child->property("text").toString() == text)
            found << child;
        found << textsShowing(child, text);
    }
    return found;
}

// Credentials the site no longer takes (a password changed elsewhere, an expired token):
// Jira's 401 to the list's reload leads to the account's re-login page, alone on the
// stack, instead of an error in the list.
TEST_F(IssueListFlowTest, RejectedCredentialsLeadToTheAccountsRelogin)
{
    // The prompts the app's start gives the HTTP service.
    AppPolicyPrompts prompts(scope->app->texts(), scope->app->certificatePrompt(), scope->app->toastBars(),
                             scope->app->navigator(), scope->app->toasts(), [] {}, [](const QString &) { return QString(); });
    scope->app->api().policy().setPrompts(&prompts);
    const auto unset = qScopeGuard([&] { scope->app->api().policy().setPrompts(nullptr); });
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    scope->app->navigator().registerScreen(QStringLiteral("ssoRelogin"),
                                           QUrl(QStringLiteral("qrc:/issue_list_screen_test/ReloginStandIn.qml")),
                                           {{QStringLiteral("isApiService"), true}});
    // Whatever the app signs in with no longer works: the password, the session, the token.
    site.login().password = QStringLiteral("changed-elsewhere");
    site.login().sessionId = QStringLiteral("ended-session");
    site.login().personalAccessToken = QStringLiteral("revoked-token");
    QObject *list = nullptr;
    for (QObject *child : shown(QStringLiteral("issueList"))->findChildren<QObject *>())
        if (child->property("cards").isValid() && child->property("kind").isValid())
            list = child;
    ASSERT_TRUE(list);
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "refresh"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("ssoRelogin"); }))
        << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    EXPECT_EQ(scope->app->navigator().entries().constFirst().arguments.value(QStringLiteral("title")).toString(),
              QStringLiteral("SSO login using web"));
    EXPECT_TRUE(scope->app->api().policy().sessionExpiryHandled()) << "further rejections open nothing more";
}

TEST_F(IssueListFlowTest, ASummaryHoldingMarkupShowsAsWrittenAndLoadsNothing)
{
    fake_jira::ForeignHost other;
    ASSERT_TRUE(other.start());
    const QString summary = QStringLiteral("<img src=\"%1\"> pixel").arg(other.url(QStringLiteral("/pixel.png")).toString());
    for (boost::json::value &issue : site.seed()->issues)
        issue.as_object()["fields"].as_object()["summary"] = summary.toStdString();
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    QList<QQuickItem *> summaries;
    ASSERT_TRUE(waitUntil([&] { return !(summaries = textsShowing(cards(), summary)).isEmpty(); }));
    for (QQuickItem *text : summaries)
        EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));
    // The cards' own icons come from the site; by the time they have been asked for, a
    // picture of the summary would have been too.
    ASSERT_TRUE(waitUntil([&] {
        const auto requests = site.requests();
        return std::any_of(requests.begin(), requests.end(),
                           [](const fake_jira::RecordedRequest &r) { return r.path.startsWith(QLatin1String("/images/icons/")); });
    }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(other.requests().isEmpty());
}

// The appearance sheet: a tap on a layout's picture or on its radio button changes the
// cards at once and is stored for the account; the sheet stays open until it is closed.
TEST_F(IssueListFlowTest, TheAppearanceSheetsPicturesAndRadiosChangeTheCardsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    QObject *sheet = nullptr;
    for (QQuickItem *page = cards(); page && !sheet; page = page->parentItem())
        sheet = page->findChild<QObject *>(QStringLiteral("viewModeSheet"));
    ASSERT_TRUE(sheet);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QObject *listAdapter = sheet->property("list").value<QObject *>();
    ASSERT_TRUE(listAdapter);
    struct Choice
    {
        const char *tapped;
        const char *mode;
        stored::IssueListViewEnum stored;
    };
    for (const Choice &choice : {Choice{"viewMode_cozy", "cozy", stored::IssueListViewEnum::cozy},
                                 Choice{"viewModePreview_roomy", "roomy", stored::IssueListViewEnum::roomy},
                                 Choice{"viewModePreview_compact", "compact", stored::IssueListViewEnum::compact}}) {
        SCOPED_TRACE(choice.tapped);
        tap(QString::fromLatin1(choice.tapped));
        const QString radio = QStringLiteral("viewMode_") + QLatin1String(choice.mode);
        ASSERT_TRUE(waitUntil([&] { return shown(radio)->property("checked").toBool(); }));
        for (const char *other : {"roomy", "cozy", "compact"})
            if (QLatin1String(other) != QLatin1String(choice.mode))
                EXPECT_FALSE(shown(QStringLiteral("viewMode_") + QLatin1String(other))->property("checked").toBool());
        EXPECT_EQ(listAdapter->property("data").toMap().value(QStringLiteral("viewType")).toString(),
                  QLatin1String(choice.mode));
        EXPECT_EQ(await(scope->app->preferences().getIssueListView()), choice.stored);
        EXPECT_TRUE(sheet->property("opened").toBool()) << "a choice leaves the sheet open";
        EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home")) << "the card under the sheet stays closed";
    }
    tap(QStringLiteral("viewModeClose"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    // The cards in view are compact ones.
    ASSERT_TRUE(waitUntil([&] {
        const auto shownRows = madeRows();
        return std::any_of(shownRows.begin(), shownRows.end(), [&](QQuickItem *row) {
            QQuickItem *card = findItem(row, QStringLiteral("compactCard"));
            return row->isVisible() && card && card->isVisible();
        });
    }));
}

// The save-filter sheet asks for the name in the form's own text field: its label with the
// required mark, the placeholder, and what is typed into it with the keys becomes the name.
TEST_F(IssueListFlowTest, TheSaveFilterSheetTakesTheNameTypedIntoTheFormsTextField)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    tap(QStringLiteral("issueListSaveFilter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterName")));
    QQuickItem *field = shown(QStringLiteral("filterName"));
    QQuickItem *label = findItem(field, QStringLiteral("fieldLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Filter Name"));
    QQuickItem *mark = findItem(field, QStringLiteral("fieldRequiredMark"));
    EXPECT_TRUE(mark && mark->isVisible()) << "the name is required";
    QQuickItem *input = findItem(field, QStringLiteral("textFieldInput"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->property("placeholderText").toString(), QStringLiteral("Start typing here"));

    const auto filters = [&] {
        QList<fake_jira::RecordedRequest> posts;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/api/2/filter")))
            if (request.method == "POST")
                posts << request;
        return posts;
    };
    tap(QStringLiteral("saveFilter"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Enter a name for the new filter"); }));
    EXPECT_TRUE(filters().isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("filterName"))) << "the sheet stays open";

    tap(input);
    input->forceActiveFocus();
    for (const QChar c : QStringLiteral("Sprint work"))
        QTest::keyClick(view->window(), c.toLatin1());
    tap(QStringLiteral("saveFilter"));
    ASSERT_TRUE(waitUntil([&] { return !filters().isEmpty(); }));
    const boost::json::value body = boost::json::parse(filters().last().body.toStdString());
    EXPECT_EQ(body.at("name"), "Sprint work");
    EXPECT_EQ(body.at("favourite"), true);
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("filterName")); })) << "the sheet closes";
}

TEST_F(IssueListFlowTest, ChosenFieldsShowOnTheCardsInTheirCardForm)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return cards() && rows() == 21; }));
    // The sheet belongs to the list's page.
    QObject *sheet = nullptr;
    for (QQuickItem *page = cards(); page && !sheet; page = page->parentItem())
        sheet = page->findChild<QObject *>(QStringLiteral("fieldsSheet"));
    ASSERT_TRUE(sheet);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(waitForItem(QStringLiteral("fieldsFilter")));
    // A list, a date, a user and a multi-select.
    for (const QString &name : {QStringLiteral("Labels"), QStringLiteral("Due date"), QStringLiteral("Reviewer"),
                               QStringLiteral("Platforms")}) {
        SCOPED_TRACE(name.toStdString());
        shown(QStringLiteral("fieldsFilter"))->setProperty("text", QString());
        type(QStringLiteral("fieldsFilter"), name);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *row = shown(QStringLiteral("fieldsRow_0"));
            return row && row->property("text").toString() == name && !shown(QStringLiteral("fieldsRow_1"));
        }));
        tap(shown(QStringLiteral("fieldsRow_0")));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("fieldsRow_0"))->property("checked").toBool(); }));
    }
    QMetaObject::invokeMethod(sheet, "close");
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    // The cards in view: each field the issue has a value for, in the site's order, drawn as a card row.
    const auto valueOf = [&](const QString &key, const char *field) {
        return site.seed()->issue(key)->at("fields").as_object().if_contains(field);
    };
    const auto shownCards = [&] {
        QList<QQuickItem *> found;
        for (QQuickItem *row : madeRows())
            if (row->isVisible() && row->property("card").isValid() && findItem(row, QStringLiteral("roomyCard")))
                found << row;
        return found;
    };
    // Every page asks for the same fields: the chosen ones the issue has a value for, in the site's order.
    const auto expectedFields = [&](const QString &key) {
        QStringList expected;
        for (const char *field : {"duedate", "labels", "customfield_10033", "customfield_10035"}) {
            const boost::json::value *value = valueOf(key, field);
            if (value && !value->is_null() && !(value->is_array() && value->as_array().empty()))
                expected << QString::fromLatin1(field);
        }
        return expected;
    };
    bool sawLabels = false;
    ASSERT_TRUE(waitUntil([&] { return !shownCards().isEmpty() && shownCards().first()->property("card").toMap().contains(QStringLiteral("fields")); }));
    for (QQuickItem *row : shownCards()) {
        const QVariantMap card = row->property("card").toMap();
        const QString key = card.value(QStringLiteral("key")).toString();
        SCOPED_TRACE(key.toStdString());
        if (row->property("index").toInt() >= 20)
            continue;
        const QStringList expected = expectedFields(key);
        QStringList ids;
        for (const QVariant &field : card.value(QStringLiteral("fields")).toList())
            ids << field.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(ids, expected);
        if (!expected.contains(QStringLiteral("labels")))
            continue;
        QQuickItem *labels = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (labels = findItem(row, QStringLiteral("cardField:labels"))) != nullptr; }));
        EXPECT_EQ(findItem(labels, QStringLiteral("fieldTitle"))->property("text").toString(), QStringLiteral("Labels: "));
        QStringList texts;
        for (QQuickItem *chip : itemsNamed(labels, QStringLiteral("chipLabel")))
            texts << chip->property("text").toString();
        QStringList stored;
        for (const auto &label : valueOf(key, "labels")->as_array())
            stored << QString::fromUtf8(label.as_string().c_str());
        EXPECT_EQ(texts, stored);
        EXPECT_EQ(findItem(labels, QStringLiteral("chipLabel"))->property("font").value<QFont>().pixelSize(), 12)
            << "a card's label is plain text";
        sawLabels = true;
    }
    EXPECT_TRUE(sawLabels) << "a card in view has labels";

    // The next page brings the same fields: its cards show what the first page's show.
    QQuickItem *list = cards();
    // Taller cards change the list's estimate of its length as it lays them out: it is moved
    // to its end until the next page comes.
    ASSERT_TRUE(waitUntil([&] {
        if (rows() <= 21)
            list->setProperty("contentY", list->property("originY").toReal() + list->property("contentHeight").toReal()
                                              - list->height());
        return rows() > 21 && laidOut(21);
    }));
    bool sawAppended = false;
    for (QQuickItem *row : shownCards()) {
        if (row->property("index").toInt() < 20)
            continue;
        const QVariantMap card = row->property("card").toMap();
        const QString key = card.value(QStringLiteral("key")).toString();
        SCOPED_TRACE(key.toStdString());
        QStringList ids;
        for (const QVariant &field : card.value(QStringLiteral("fields")).toList())
            ids << field.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(ids, expectedFields(key));
        sawAppended = true;
    }
    EXPECT_TRUE(sawAppended) << "an appended card is in view";

    // A label on a card opens the list of its issues.
    list->setProperty("contentY", 0);
    QQuickItem *chip = nullptr;
    // Reused cards lie in the list in any order: the one in view is taken.
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *labels : itemsNamed(list, QStringLiteral("cardField:labels"))) {
            chip = labels->isVisible() ? findItem(labels, QStringLiteral("fieldChip")) : nullptr;
            const qreal top = chip ? chip->mapToItem(list, QPointF(0, 0)).y() : -1;
            if (top > 0 && top < list->height() - 100)
                return true;
        }
        return false;
    }));
    const QString label = findItem(chip, QStringLiteral("chipLabel"))->property("text").toString();
    tap(chip);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() != QStringLiteral("home"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("jql")).toString(),
              QStringLiteral("labels = ") + Jql::quote(label));
}

// On a wide window the Issues page is the list beside the selected issue's details.
// A site that pages by fewer issues than the screen holds: the first page's
// cards do not fill the view, and nothing can be scrolled.
class ShortPageIssueListFlowTest : public testing_support::WithoutQmlWarnings<ProjectAppFlowTest>,
                                   public testing::WithParamInterface<bool>
{
protected:
    ShortPageIssueListFlowTest()
    {
        windowSize = QSize(400, 800);
        if (GetParam())
            useCloud();
        site.setPageCap(2);
    }

    qsizetype searchCount() const
    {
        return site.requestsTo(QStringLiteral("/rest/api/2/search")).size()
               + site.requestsTo(QStringLiteral("/rest/api/3/search/jql")).size();
    }
};

TEST_P(ShortPageIssueListFlowTest, RowsThatDoNotFillTheViewAskForTheNextPage)
{
    if (GetParam())
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
    else
        ASSERT_NO_FATAL_FAILURE(signIn());
    QQuickItem *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = shownItem(QStringLiteral("issueListView"))) != nullptr; }));
    // Page after page comes without a scroll until the cards fill the view.
    ASSERT_TRUE(waitUntil([&] { return searchCount() >= 2 && list->property("contentHeight").toReal() > list->height(); }))
        << "rows: " << list->property("count").toInt() << ", searches: " << searchCount();
    EXPECT_EQ(list->property("contentY").toReal(), list->property("originY").toReal()) << "nothing was scrolled";
    // Filled, the list asks no more until it is scrolled.
    const qsizetype asked = searchCount();
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_LE(searchCount(), asked + 1);
}

INSTANTIATE_TEST_SUITE_P(Deployments, ShortPageIssueListFlowTest, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Cloud" : "DataCenter"; });

class WideIssueListFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    WideIssueListFlowTest() { windowSize = QSize(1024, 768); }

    void prepare() override { fake_jira::TransitionScreenRoutes::install(site); }

    /// The card the list shows for the issue, or nothing while it is out of view.
    QVariantMap shownCard(const QString &key) const
    {
        QQuickItem *list = shownItem(QStringLiteral("issueListView"));
        if (!list)
            return {};
        for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            const QVariantMap card = row->property("card").toMap();
            if (row->isVisible() && card.value(QStringLiteral("key")) == key)
                return card;
        }
        return {};
    }

    QString detailsTitle() const
    {
        QQuickItem *title = shownItem(QStringLiteral("detailsTitle"));
        return title ? title->property("text").toString() : QString();
    }
};

TEST_F(WideIssueListFlowTest, TheSelectedIssuesDetailsShowBesideTheListAndATapChangesThem)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListAndDetails")));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field:summary")) != nullptr; }))
        << "the first issue's details load beside the list";
    const QString first = detailsTitle();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(shownItem(QStringLiteral("detailsBack"))) << "the pane has no way back of its own";
    QQuickItem *pane = shownItem(QStringLiteral("issueDetailsPane"));
    ASSERT_TRUE(pane) << "the details sit in the details pane";
    EXPECT_TRUE(findItem(pane, QStringLiteral("detailsTitle")));

    QQuickItem *list = shownItem(QStringLiteral("issueListView"));
    ASSERT_TRUE(list);
    QQuickItem *other = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            QQuickItem *card = findItem(item, QStringLiteral("roomyCard"));
            QQuickItem *holder = card;
            while (holder && !holder->property("card").isValid())
                holder = holder->parentItem();
            if (holder && card->isVisible()
                && holder->property("card").toMap().value(QStringLiteral("key")).toString() != first
                && card->mapToItem(list, QPointF(0, 0)).y() > 0
                && card->mapToItem(list, QPointF(0, card->height())).y() < list->height() - 100) {
                other = card;
                return true;
            }
        }
        return false;
    }));
    tap(other);
    ASSERT_TRUE(waitUntil([&] { return !detailsTitle().isEmpty() && detailsTitle() != first; }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home")) << "no page was pushed";
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field:summary")) != nullptr; }));
}

// A status changed in the details pane reaches the issue's card in the list beside it.
TEST_F(WideIssueListFlowTest, AStatusChangedInTheDetailsPaneReachesTheCard)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListAndDetails")));
    QQuickItem *statusField = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (statusField = shownItem(QStringLiteral("field:status"))) != nullptr; }));
    const QString key = detailsTitle();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_FALSE(shownCard(key).isEmpty()) << "the selected issue's card is in view";
    // The step with a screen starts from this status.
    site.seed()->issue(key)->at("fields").as_object()["status"] = *site.seed()->status(QStringLiteral("10000"));
    int row = 0;
    for (const auto &step : site.seed()->workflow.at("transitions").as_array()) {
        const auto &from = step.at("from").as_array();
        if (std::find(from.begin(), from.end(), boost::json::value("10000")) == from.end())
            continue;
        if (fake_jira::IssueJson::string(step.as_object().if_contains("id"))
            == QLatin1String(fake_jira::TransitionScreenRoutes::reviewId))
            break;
        ++row;
    }

    QQuickItem *chip = findItem(statusField, QStringLiteral("statusChip"));
    ASSERT_TRUE(chip);
    tap(chip);
    ASSERT_TRUE(waitForItem(QStringLiteral("transition_%1").arg(row)));
    tap(QStringLiteral("transition_%1").arg(row));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    tap(QStringLiteral("transitionApply"));
    const auto statusId = [&] {
        return fake_jira::IssueJson::string(site.seed()->issue(key)->at("fields").at("status").as_object().if_contains("id"));
    };
    ASSERT_TRUE(waitUntil([&] { return statusId() == QStringLiteral("3"); }));

    const QString newName = fake_jira::IssueJson::string(site.seed()->status(QStringLiteral("3"))->if_contains("name")).toUpper();
    QVariantMap card;
    EXPECT_TRUE(waitUntil([&] {
        card = shownCard(key);
        return card.value(QStringLiteral("statusName")).toString() == newName;
    })) << key.toStdString() << " shows " << card.value(QStringLiteral("statusName")).toString().toStdString() << ", not "
        << newName.toStdString();
    EXPECT_EQ(detailsTitle(), key) << "the pane keeps the issue";
}

} // namespace
