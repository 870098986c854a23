/*
 * Drives the issue details pages, and the pages around them, through a set of visual states and
 * takes a checked shot of each. SetUp() points the app scope at a running fake site, load() builds
 * a QML page in a window of the mode's size, and the tests wait for named items before they call
 * shoot(). What a page shows comes from the site's seed and from faults added to it, so both are
 * arranged before the page is opened. QML warnings gather in one list that is handed to the check
 * of each shot.
 */
#include "network/app_service/api_service.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "app_util/attachment_download.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachments_screen.h"
#include "core_widgets/attachments/issue_attachment_tile.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/widgets/attachment_field_files.h"
#include "fields/field_test_support.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/attachment_seed.h"
#include "support/fake_jira/field_view_seeds.h"
#include "support/fake_jira/seed_data.h"
#include "support/recording_file_opener.h"
#include "qml/shot_checks.h"

#include <boost/json.hpp>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// The details against the fake Data Center site at phone and tablet sizes, light and dark: an
// issue while it loads, one with its people, status, labels and links, an epic with its
// children, a service-desk request, the components and custom dates of an issue and a request's
// Assets object, a failed load, a description as Jira renders it (table, code
// panel, quote, links) beside a GPS coordinate, an issue's attachment tiles and dates, the
// calendar event's form, the request-type sheet listed and failed, the attachments page of an issue
// (and while a file downloads) and of a form's field and, on tablets, the list beside the details,
// each on the theme's page with its state's own view shown and without QML warnings. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/detail_fields_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

// One parameter of the suite. The name ends up both in the test's own name and in the shot's file
// name, so it has to be unique and made of letters, digits and underscores, which is what
// GoogleTest accepts there.
struct FieldsMode
{
    const char *name;
    bool dark;
    // Given alike to the navigator, the window and the page's root, so that all three agree on the
    // layout. It also decides whether the two-pane test runs or is skipped.
    QSize size;
};

// GoogleTest builds a new fixture for each test and mode, so a test may edit the seed or add
// faults without undoing them at its end.
class DetailFieldsGallery : public testing::TestWithParam<FieldsMode>
{
protected:
    // The site starts first because its address goes into the session's user. The shared client is
    // reset once that user is in place, and the engine is attached to the scope before a page is
    // loaded. A failed ASSERT in here makes GoogleTest skip the test's body.
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        fake_jira::EpicSeed::add(*site.seed(), 6);
        scope.theme().setDark(GetParam().dark);
        // The new value is awaited instead of taken for granted, so no page is built while the
        // theme still reports the other mode.
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == GetParam().dark; }));
        User me;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.authentication = QString::fromLatin1(site.basicAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.jiraVersion = QStringLiteral("9.4.0");
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        scope.app->navigator().setWindowSize(GetParam().size);
        scope.attach(engine);
        // Nothing in the fixture clears the list, so a warning raised in one state is still there
        // when a later state of the same test is checked. Look at the first failing shot to find
        // the state that caused it.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    // Returns without waiting for the issue itself, so a caller can catch the loading state or
    // wait for the fields it needs. The large cache buffer matters because a Qt Quick list
    // otherwise builds just the delegates near its viewport, and a search by name would miss a
    // field further down.
    void open(const QString &key)
    {
        ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/IssueDetailsScreen.qml"),
                                     QVariantMap{{QStringLiteral("issueKey"), key}}));
        // Every row built at once, wherever it lies in the list.
        item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    }

    // The old page is destroyed before the next one is created, so a later search cannot find an
    // item of the previous page. An ASSERT returns from this method alone, not from the test,
    // which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void load(const QString &source, const QVariantMap &properties)
    {
        view.reset();
        view.emplace(engine, QUrl(source), properties, LoadedView::Host::AppWindow);
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        // Window and root are both sized before show(), so the page is already laid out for the
        // mode when its first frame is drawn.
        view->window()->resize(GetParam().size);
        qobject_cast<QQuickItem *>(view->root())->setSize(GetParam().size);
        ASSERT_TRUE(view->show());
    }

    // Searches the current page. The result is null as long as the item does not exist, so waits
    // for items that are built later test the pointer first. Do not keep the pointer across
    // load(), which destroys the page it belongs to.
    QQuickItem *item(const QString &name) const { return findItem(qobject_cast<QQuickItem *>(view->root()), name); }

    /// Scrolls the details' fields so that the named field stands at the top, as far as the list goes.
    void showAtTop(const QString &name)
    {
        QQuickItem *list = item(QStringLiteral("detailsFields"));
        QQuickItem *field = item(name);
        ASSERT_TRUE(list && field) << name.toStdString();
        // The list scrolls by moving its contentItem, so a position mapped into that item does not
        // depend on the present scroll offset and can be used as contentY directly.
        auto *content = list->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(content);
        // A Qt Quick list may place its first row at an origin other than zero, so both ends of
        // the scroll range are counted from originY.
        const double originY = list->property("originY").toDouble();
        // The largest offset that still fills the list. With origin 0, content 3000 high and a
        // list 800 high the end is 2200: a field at 1200 goes to the top, while one at 2500 stops
        // at 2200. Content shorter than the list would give a negative distance; max() turns it
        // into 0, which also keeps the lower bound of the clamp from exceeding the upper one.
        const double end = originY + std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        list->setProperty("contentY", std::clamp(field->mapToItem(content, QPointF(0, 0)).y(), originY, end));
    }

    /// Grabs a shot once a frame shows the view with the state's own item, checks the page and saves it.
    void shoot(const char *name, const QString &stateItem)
    {
        // Adds the case's name to failures reported from here on, since several shots share one
        // test.
        SCOPED_TRACE(name);
        QQuickItem *own = item(stateItem);
        // isVisible() tells whether the item and its parents are switched on, not whether it lies
        // inside the scrolled area. Tests that need a certain field in the picture call
        // showAtTop() beforehand.
        ASSERT_TRUE(own && own->isVisible()) << stateItem.toStdString();
        // The page's own corner: nothing lies over its bottom left.
        const QString file = QStringLiteral("detail_fields_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // For the case "loading" in the mode "phone_light" the file is
        // detail_fields_loading_phone_light.png. In a window 812 high the sampled point is (4,
        // 808), so a page that puts something into that corner needs another point.
        testing_support::checkShot(*view->window(), file, GetParam().dark, warnings,
                                   QPoint(4, view->window()->height() - 4));
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // page goes before the engine that runs it, the engine before the scope it is attached to, and
    // the site ends last.
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    QStringList warnings;
    // Empty until load() runs, because a view needs its source and properties when it is
    // constructed.
    std::optional<LoadedView> view;
};

TEST_P(DetailFieldsGallery, LoadingPeopleEpicAndRequest)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The answer is held back, not delayed by a timer, so the loading state lasts until the test
    // lets it go. times(1) limits the fault to a single request.
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-1")));
    // Once the site holds the request, the page has asked for its issue and cannot get past
    // loading before the shot.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("loading", QStringLiteral("detailsLoading")));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("field:assignee")) && item(QStringLiteral("field:status")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("people_status", QStringLiteral("detailsFields")));

    ASSERT_NO_FATAL_FAILURE(open(fake_jira::EpicSeed::epicKey));
    // The field can exist before its children have arrived, so the wait also asks for a card
    // inside it. The epic and its children were seeded in SetUp().
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *children = item(QStringLiteral("field:issues_in_epic"));
        return children && children->isVisible() && findItem(children, QStringLiteral("issueCard"));
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("epic", QStringLiteral("detailsFields")));

    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SD-1")));
    // The request's own lists have come in before the shot.
    ASSERT_TRUE(waitUntil([&] {
        return item(QStringLiteral("requestTypeChip")) && item(QStringLiteral("slaRow")) && item(QStringLiteral("articleRow"));
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("request", QStringLiteral("detailsFields")));

    // Added just before the page opens, so the one failing answer goes to this load. The 503
    // stands for a site that can be reached but cannot serve the issue.
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-2"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "Jira is down")).times(1));
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-2")));
    ASSERT_TRUE(waitUntil([&] {
        // The retry button has to be visible, not merely present, since an item can exist in the
        // tree while it is hidden.
        QQuickItem *retry = item(QStringLiteral("detailsRetry"));
        return retry && retry->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("failure", QStringLiteral("detailsFailure")));
}

// A description as Jira renders it: a heading, links, a table, a code panel and a quote.
constexpr const char *renderedDescription =
    R"(<h3>Steps</h3><p>See <a href="/secure/attachment/10001/log.txt">log.txt</a> and the <a href="https://status.example.com">status page</a>.</p>)"
    R"(<div class="table-wrap"><table class="confluenceTable"><tbody><tr><th class="confluenceTh">Floor</th><th class="confluenceTh">Printer</th></tr>)"
    R"(<tr><td class="confluenceTd">3</td><td class="confluenceTd">HP 4250</td></tr></tbody></table></div>)"
    R"(<div class="code panel"><div class="codeContent panelContent"><pre class="code-java">lpstat -p</pre></div></div>)"
    R"(<blockquote><p>It jams on every second page.</p></blockquote>)";

// Fetches the site's real answer, edits it and serves it back through a fault. The page thus gets
// a complete issue, in which the description and one field differ from the seed.
TEST_P(DetailFieldsGallery, TheTextViews)
{
    // The site's own answer for the issue, with that description and a coordinate in "decision",
    // a field the site keeps its latitude in.
    QNetworkAccessManager network;
    QNetworkRequest request(site.url(QStringLiteral("/rest/api/2/issue/TRL-5")));
    QUrlQuery query;
    // The edits below write into the renderedFields, names and schema sections, so the answer has
    // to contain them. For an absent key, operator[] would insert a null and as_object() would
    // throw on it.
    query.addQueryItem(QStringLiteral("expand"), QStringLiteral("renderedFields,names,schema"));
    QUrl address = request.url();
    address.setQuery(query);
    request.setUrl(address);
    request.setRawHeader("Authorization", site.basicAuthorization());
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    // The fetch must be over before the fault for the same address is added, or the test would not
    // be reading the site's own answer.
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    boost::json::value answer = boost::json::parse(reply->readAll().toStdString());
    // A reference into the parsed answer, so the edits through it are what serialize() writes out
    // further down.
    boost::json::object &issue = answer.as_object();
    issue["fields"].as_object()["decision"] = "52.520008";
    issue["renderedFields"].as_object()["description"] = renderedDescription;
    issue["names"].as_object()["decision"] = "Latitude";
    // The coordinate is stored as text, and the schema entry says so too; value, display name and
    // schema have to describe the same field.
    issue["schema"].as_object()["decision"] = boost::json::object{{"type", "string"}, {"custom", "com.example:coordinate"}};
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-5"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(answer)))));
    // The preference names "decision" as the latitude field, which ties the pin awaited below to
    // that field. It is set before the page opens.
    scope.app->preferences().setLocationFields({boost::json::parse(
        R"({"latitudeFieldId":"decision","longitudeFieldId":"customfield_10031","isGpsEnabled":true})").as_object()});
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-5")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *table = item(QStringLiteral("renderedTable"));
        QQuickItem *coordinate = item(QStringLiteral("field:decision"));
        // The pin is looked up inside the coordinate's own field, so a pin elsewhere on the page
        // would not satisfy the wait.
        QQuickItem *pin = coordinate ? findItem(coordinate, QStringLiteral("gpsPin")) : nullptr;
        return table && table->isVisible() && pin && pin->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("text_views", QStringLiteral("detailsFields")));
}

// Both states use the same screen with other properties. Because load() replaces the page, the
// failure item found in the second half belongs to the second load.
TEST_P(DetailFieldsGallery, TheRequestTypeSheet)
{
    // The sheet's content: the request types the issue may take, then a failed load.
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("qrc:/Trelliq/CustomerRequest/qml/CustomerRequestScreen.qml"),
                                 QVariantMap{{QStringLiteral("issueId"), 10001}, {QStringLiteral("serviceDeskId"), QStringLiteral("1")}}));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("requestTypeRow")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("request_types", QStringLiteral("customerRequestTypes")));
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("qrc:/Trelliq/CustomerRequest/qml/CustomerRequestScreen.qml"),
                                 QVariantMap{{QStringLiteral("issueId"), QVariant()}, {QStringLiteral("serviceDeskId"), QString()}}));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *failure = item(QStringLiteral("customerRequestFailure"));
        return failure && failure->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("request_types_failed", QStringLiteral("customerRequestFailure")));
}

// The skip ends the test before anything is loaded, so phone modes report it as skipped, not
// passed.
TEST_P(DetailFieldsGallery, TheListBesideTheDetails)
{
    if (!Navigator::isTablet(GetParam().size))
        GTEST_SKIP() << "a phone shows the list alone";
    // Ordering by key keeps the first issue of the list, whose details fill the other pane, the
    // same from run to run.
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListAndIssueDetailsScreen.qml"),
                                 QVariantMap{{QStringLiteral("jql"), QStringLiteral("ORDER BY key")}}));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *summary = item(QStringLiteral("field:summary"));
        QQuickItem *card = item(QStringLiteral("roomyCard"));
        return summary && summary->isVisible() && card && card->isVisible();
    })) << "the first issue's details never showed beside the list";
    ASSERT_NO_FATAL_FAILURE(shoot("two_pane", QStringLiteral("detailsPanel")));
}

TEST_P(DetailFieldsGallery, TheAttachmentTilesAndDatesOfAnIssue)
{
    // The attachment gallery's issue, due on a day of its own.
    fake_jira::AttachmentSeed::add(*site.seed());
    // Changes the seeded issue in place. It has to follow AttachmentSeed::add(), which puts that
    // issue into the seed, and come before the page asks for it.
    site.seed()->issue(fake_jira::AttachmentSeed::issueKey)->at("fields").as_object()["duedate"] = "2026-03-09";
    ASSERT_NO_FATAL_FAILURE(open(fake_jira::AttachmentSeed::issueKey));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("field:created")) && item(QStringLiteral("field:duedate")); }));
    // A second wait, because the date fields being there says nothing about the attachment tiles.
    // Equality with 8 also fails if the tiles beyond the limit are built.
    ASSERT_TRUE(waitUntil([&] {
        return findItems(item(QStringLiteral("field:attachment")), QStringLiteral("detailsAttachment")).size() == 8;
    })) << "ten attachments show eight tiles and the count of the others";
    // One page serves both shots: the list is scrolled first to the attachments and then to the
    // dates.
    ASSERT_NO_FATAL_FAILURE(showAtTop(QStringLiteral("field:attachment")));
    ASSERT_NO_FATAL_FAILURE(shoot("attachments_details", QStringLiteral("attachmentsMore")));
    ASSERT_NO_FATAL_FAILURE(showAtTop(QStringLiteral("field:created")));
    ASSERT_NO_FATAL_FAILURE(shoot("dates", QStringLiteral("dateChip")));
}

TEST_P(DetailFieldsGallery, TheComponentsCustomDatesAndAssets)
{
    // The issue in both of its project's components, with a release day and a go-live moment.
    boost::json::object &fields = site.seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object();
    fields["components"] = site.seed()->tools->componentsOf(QStringLiteral("TRL"));
    fields["customfield_10037"] = "2026-04-01";
    fields["customfield_10038"] = "2026-04-15T09:30:00.000+0000";
    // Some days after both, so the moment reads as a while ago.
    scope.clock.setNowMs(QDateTime(QDate(2026, 4, 20), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-1")));
    // Looks for the chip inside the given field, since both custom dates use the same item name
    // and a search of the whole page could not tell them apart.
    const auto dateShown = [&](const char *id) {
        QQuickItem *field = item(QString::fromLatin1(id));
        QQuickItem *chip = field ? findItem(field, QStringLiteral("dateChip")) : nullptr;
        return chip && chip->isVisible();
    };
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *components = item(QStringLiteral("field:components"));
        return components && findItems(components, QStringLiteral("fieldChip")).size() == 2 && dateShown("field:customfield_10037")
               && dateShown("field:customfield_10038");
    })) << "the components and both custom dates never showed";
    ASSERT_NO_FATAL_FAILURE(showAtTop(QStringLiteral("field:components")));
    ASSERT_NO_FATAL_FAILURE(shoot("components", QStringLiteral("field:components")));
    ASSERT_NO_FATAL_FAILURE(showAtTop(QStringLiteral("field:customfield_10037")));
    ASSERT_NO_FATAL_FAILURE(shoot("custom_dates", QStringLiteral("field:customfield_10038")));

    // A request's Assets object, its label read from the site.
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SD-1")));
    // The chip may show before its label has been read, so the wait is for the label's text and
    // not for the item.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *label = item(QStringLiteral("assetChipLabel"));
        return label && label->property("label").toString().startsWith(QStringLiteral("Laptop "));
    })) << "the asset chip never read its label";
    ASSERT_NO_FATAL_FAILURE(showAtTop(QStringLiteral("field:customfield_10040")));
    ASSERT_NO_FATAL_FAILURE(shoot("assets", QStringLiteral("field:customfield_10040")));
}

// The form takes its date and title as properties, and the wait on the title's text proves that
// they reached the input. No issue is opened for it.
TEST_P(DetailFieldsGallery, TheCalendarEventForm)
{
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/AddEventScreen.qml"),
                                 QVariantMap{{QStringLiteral("date"), QDateTime(QDate(2026, 3, 9), QTime(10, 0), Qt::UTC)},
                                             {QStringLiteral("title"), QStringLiteral("Ship the release")}}));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *title = item(QStringLiteral("addEventTitle"));
        return title && title->property("text").toString() == QStringLiteral("Ship the release");
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("add_event", QStringLiteral("addEventReminder")));
}

TEST_P(DetailFieldsGallery, TheAttachmentsPageOfAnIssueWhileDownloadingAndOfAFormsField)
{
    fake_jira::AttachmentSeed::add(*site.seed());
    // Downloads open in a recorder here, not in the desktop's applications.
    QTemporaryDir documents;
    RecordingFileOpener opener;
    // The registered download service is swapped before the page is loaded, so the replacement is
    // in place when the page is built. Its target folder lies in the temporary directory and
    // disappears with it.
    scope.services.unregister<AttachmentDownload>();
    scope.services.registerSingleton<AttachmentDownload>(std::make_shared<AttachmentDownload>(
        scope.app->api(), scope.app->dialogs(), opener, QDir(documents.path()).filePath(QStringLiteral("downloads"))));
    const QString page = QStringLiteral("qrc:/Trelliq/IssueDetails/qml/AttachmentsScreen.qml");
    ASSERT_NO_FATAL_FAILURE(load(page, AttachmentsScreenController::issueArguments(fake_jira::AttachmentSeed::issueKey, {}, true)));
    auto *list = view->root()->findChild<AttachmentsScreenController *>();
    ASSERT_TRUE(list);
    list->reload();
    // Reads the view anew at each call, so the same lambda can be used again after the page has
    // been replaced by the one in field mode.
    const auto tiles = [&] { return findItems(qobject_cast<QQuickItem *>(view->root()), QStringLiteral("issueAttachmentTile")); };
    // The tile count alone is not enough: the shot also waits until the controller reports nothing
    // pending.
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 10 && list->pendingCount() == 0; }));
    ASSERT_NO_FATAL_FAILURE(shoot("attachments_issue", QStringLiteral("issueAttachmentTile")));

    // A download started: the bar runs under the title while the tile downloads.
    auto *readme = tiles().last()->findChild<IssueAttachmentTile *>();
    ASSERT_TRUE(readme);
    readme->open();
    // Checked without a wait, so open() has to mark the tile as downloading before it returns.
    ASSERT_TRUE(readme->property("downloading").toBool());
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("attachmentsDownloading"))->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("attachments_downloading", QStringLiteral("attachmentsDownloading")));

    // A form's field: three files of its own.
    QTemporaryDir files;
    auto field = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                        FieldBasics::labelled(QStringLiteral("Attachment")), false);
    for (const QString &name : {QStringLiteral("minutes.txt"), QStringLiteral("budget.pdf"), QStringLiteral("notes.md")}) {
        QFile out(files.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The content is filler of 2048 bytes whatever the suffix says; the page is given real
        // files with a size, not real documents.
        out.write(QByteArray(2048, 'x'));
        PickedAttachment entry;
        entry.file = out.fileName();
        entry.kind = QStringLiteral("application");
        // For "budget.pdf" the suffix is "pdf", without the dot.
        entry.type = QFileInfo(name).suffix();
        field->entries << entry;
    }
    RecordingHost host;
    AttachmentFieldFiles fieldFiles(field, 0, host, {});
    ASSERT_NO_FATAL_FAILURE(load(page, AttachmentsScreenController::fieldArguments(&fieldFiles)));
    ASSERT_TRUE(waitUntil([&] { return findItems(qobject_cast<QQuickItem *>(view->root()), QStringLiteral("fieldFileTile")).size() == 3; }));
    EXPECT_TRUE(tiles().isEmpty()) << "no issue's tiles in field mode";
    ASSERT_NO_FATAL_FAILURE(shoot("attachments_field", QStringLiteral("fieldFileTile")));
    // The page was given a pointer to fieldFiles, a local that ends with this body, while the view
    // is a member and would live longer. Dropping the view here keeps the page from outliving the
    // objects it uses.
    view.reset();
}

// Each size appears once light and once dark. The last argument turns the mode's name into the
// test's suffix, as in Modes/DetailFieldsGallery.TheTextViews/phone_dark.
INSTANTIATE_TEST_SUITE_P(Modes, DetailFieldsGallery,
                         testing::Values(FieldsMode{"phone_light", false, {375, 812}},
                                         FieldsMode{"phone_dark", true, {375, 812}},
                                         FieldsMode{"tablet_light", false, {820, 1180}},
                                         FieldsMode{"tablet_dark", true, {820, 1180}},
                                         FieldsMode{"desktop_light", false, {1280, 800}},
                                         FieldsMode{"desktop_dark", true, {1280, 800}}),
                         [](const testing::TestParamInfo<FieldsMode> &info) { return std::string(info.param.name); });

} // namespace
