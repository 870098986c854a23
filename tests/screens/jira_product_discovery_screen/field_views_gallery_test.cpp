/*
 * Draws the field views, the editors and the interval dialog in a real window and either takes a
 * shot of them or taps them and checks what follows. The fixture starts a fake Cloud site and a
 * second, foreign host, loads a discovery project through the adapter and gives its fields to the
 * views through one JpdFieldContext. Views are added to a column from a file name, a field key and
 * a JSON value. The gallery runs in several sizes and themes, while the tap tests run on a light
 * phone and check signals, requests, toasts and opened screens. Creation and teardown follow a
 * fixed order, because the views use the context and the context uses the adapter.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "qml/scene_text.h"
#include "qml/shot_checks.h"

#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/foreign_host.h"
#include "support/scoped_env.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"

#include <boost/json.hpp>

#include <QBuffer>
#include <QImage>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The field views of discovery ideas, each drawn alone in the app's themed window over a
// discovery screen's component on the fake Cloud site: their values and empty forms, and the
// interval dialog in each mode and busy; their taps and what they send. With
// TRELLIQ_SCREENSHOTS=DIR each shot is saved as DIR/jpd_fields_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;
namespace json = boost::json;

// One way to run the gallery. The name ends up in both the test's name and the shot's file name,
// so it has to be unique. The size is given to the window and to the context, and the context's
// size is what the field rules work with.
struct FieldViewsMode
{
    const char *name;
    bool dark;
    QSize size;
    bool rtl;
};

// The views live in two resource folders, and add() picks one by the view's name.
const QString typesFolder = QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/field_widget/types/");
const QString widgetsFolder = QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/view/widgets/");

// Holds the shared scene without being a gtest class itself, so that both the parameterized
// gallery and the plain tap tests can inherit it next to their own gtest base.
class FieldViewsFixture
{
public:
    explicit FieldViewsFixture(const FieldViewsMode &mode)
        : m_mode(mode)
    {
    }

    // Later steps need the earlier ones: the user needs the site's address, the adapter needs the
    // user and the services, decorate() needs the loaded fields, and the dialog needs the context
    // and the window.
    void setUp()
    {
        fake_jira::FakeJira::Options options;
        options.deployment = fake_jira::FakeJira::Deployment::Cloud;
        options.ideas = 12;
        site.emplace(options);
        ASSERT_TRUE(site->start());
        ASSERT_TRUE(foreign.start());
        // Its icon is no picture: the preview leaves it out.
        const QByteArray page = "<title>Field research notes</title><link rel=\"icon\" href=\""
                                + foreign.url(QStringLiteral("/icon.png")).toEncoded() + "\">";
        foreign.server().route("GET", QStringLiteral("/research"),
                               [page](const auto &, const auto &) { return fake_jira::FakeResponse::html(page); });
        // Fixes today at noon on 10 March 2024. The interval tests look for day cells of March
        // 2024 by name, so with the real date they would not find them.
        scope.clock.setNowMs(QDateTime(QDate(2024, 3, 10), QTime(12, 0)).toMSecsSinceEpoch());
        scope.theme().setDark(m_mode.dark);
        // The theme is awaited before any view exists, so no shot can catch it halfway through a
        // change.
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == m_mode.dark; }));
        User me;
        me.userId = 1;
        me.baseUrl = site->baseUrl().toString();
        me.username = site->login().email;
        me.authentication = QString::fromLatin1(site->apiTokenAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.isCloud = true;
        // The user is in place before the adapter sends its first request below, so loading the
        // project already runs under this account.
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        scope.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Collects the QML warnings from here on. shoot() passes the list to checkShot with each
        // picture, so a warning stays in the list for later shots of the same test.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });

        adapter.emplace(*scope.services.get<JpdServices>());
        adapter->setProperty("projectId", 10010.0);
        adapter->setProperty("title", QStringLiteral("Product Ideas"));
        adapter->start();
        // "Loaded" alone is not enough: the tests also need the requests that are still running to
        // end, or a late answer could change the fields or the request counts under them.
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QStringLiteral("Loaded") && idle(); }));
        context.setAdapter(&*adapter);
        // Writes into the loaded fields, so it has to come after the wait above and before the
        // first view reads them.
        decorate();
        context.setScreenWidth(m_mode.size.width());
        context.setScreenHeight(m_mode.size.height());

        window = themedWindow(engine);
        ASSERT_TRUE(window);
        window->resize(m_mode.size);
        QQmlComponent column(&engine);
        // Right to left the views are mirrored as the app's window mirrors its layout.
        column.setData(m_mode.rtl ? "import QtQuick\nColumn { spacing: 4; padding: 8; LayoutMirroring.enabled: true;"
                                    " LayoutMirroring.childrenInherit: true }"
                                  : "import QtQuick\nColumn { spacing: 4; padding: 8 }",
                       QUrl());
        // The column is owned by the unique_ptr. setParentItem below gives it a visual parent
        // only, so the window does not delete it.
        rows.reset(qobject_cast<QQuickItem *>(column.create()));
        ASSERT_TRUE(rows) << column.errorString().toStdString();
        rows->setParentItem(window->contentItem());
        rows->setWidth(m_mode.size.width());
        // The screen's one interval dialog, which the interval views ask to open.
        QQmlComponent dialog(&engine, QUrl(typesFolder + QStringLiteral("IntervalDialog.qml")));
        // The context and the parent are set at creation, so the dialog's bindings never run
        // without them. Its parent is the window's content, which is why find() reaches its
        // buttons and under() does not.
        intervalDialog.reset(dialog.createWithInitialProperties(
            {{QStringLiteral("context"), QVariant::fromValue(&context)},
             {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())}}));
        ASSERT_TRUE(intervalDialog) << dialog.errorString().toStdString();
        window->show();
        // Mouse events and pictures need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Takes the scene down from the outside in: first the items that read the context, then the
    // window, then the context's link to the adapter, and the adapter last.
    void tearDown()
    {
        views.clear();
        intervalDialog.reset();
        rows.reset();
        window.reset();
        context.setAdapter(nullptr);
        // gtest runs the teardown even when the set-up failed, so the adapter may not exist yet.
        // The QPointer turns null once the component is deleted, which may be later than the
        // adapter's own end.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    // Handles pending events first, so that work a tap has just queued is started and counted.
    // Without that the count could be 0 before the request had even begun.
    bool idle()
    {
        QCoreApplication::processEvents();
        return waitUntil([&] { return adapter->bloc()->runningCount() == 0; });
    }

    // Returns a reference to the loaded field itself and not a copy: decorate() and the tests
    // change the field through it, and later calls see the change. An unknown key gives an empty
    // reference, so callers that follow its pointer must use a key of the project.
    JpdFieldRef field(const QString &key) const
    {
        for (const auto &shown : adapter->bloc()->projectFields)
            if (shown->key == key)
                return JpdFieldRef{shown};
        return {};
    }

    /// Colours for the roadmap's "Now" and the impact of 3, as a project may set them.
    void decorate()
    {
        using model::jpd_fields::ValueDecoration;
        // 10210 is the id that the select values in these tests carry for "Now".
        field(QStringLiteral("customfield_10103")).field->configuration = model::jpd_fields::Configuration{
            QList<ValueDecoration>{{QStringLiteral("#164B35"), std::nullopt, json::object{{"==", json::array{"10210"}}}}}};
        field(QStringLiteral("customfield_10100")).field->configuration = model::jpd_fields::Configuration{
            QList<ValueDecoration>{{QStringLiteral("#C9372C"), std::nullopt, json::object{{"<=", json::array{3}}}}}};
    }

    /// Adds the view of the file for the idea's value of the field, as the dispatch gives it.
    QQuickItem *add(const QString &view, const QString &fieldKey, const char *value, bool isDetails = true,
                    const QString &ideaKey = QStringLiteral("PD-4"))
    {
        // The value given to this method is JSON text, so a string needs its own quotes:
        // "\"PD-4\"" and not "PD-4". The views whose name contains "Editable" come from the
        // widgets folder.
        const QString folder = view.contains(QStringLiteral("Editable")) ? widgetsFolder : typesFolder;
        QQmlComponent component(&engine, QUrl(folder + view + QStringLiteral(".qml")));
        // All five are set while the object is created, so the view's first bindings already see
        // the real field and value.
        const QVariantMap properties{{QStringLiteral("context"), QVariant::fromValue(&context)},
                                     {QStringLiteral("ideaKey"), ideaKey},
                                     {QStringLiteral("isDetails"), isDetails},
                                     {QStringLiteral("value"), QVariant::fromValue(JpdValue{json::parse(value)})},
                                     {QStringLiteral("field"), QVariant::fromValue(field(fieldKey))}};
        // A file that does not load, or whose root is no item, gives null here. The failure is
        // reported with the component's error text, and callers receive null.
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        item->setParentItem(rows.get());
        // As a card's or the details' column lays its rows out.
        if (context.fieldsWidth() < 0)
            item->setWidth(m_mode.size.width() - 16);
        // Names the item after its view and field, which tells the views apart in the item tree.
        item->setObjectName(view + QLatin1Char(':') + fieldKey);
        // The list owns the views, so a pointer returned by add() is good until clear() or the
        // teardown.
        views.emplace_back(item);
        return item;
    }

    // Deletes the views at once. Loops call it after each case, so that the next one is not drawn
    // below the old view.
    void clear() { views.clear(); }

    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    /// Whether the interval dialog is open, not saving.
    bool dialogShown() const { return shown(QStringLiteral("jpdIntervalOk")); }

    // Searches the whole window, including the dialog. With several views on show it is better to
    // search within one of them.
    QQuickItem *find(const QString &name) const { return findItem(window->contentItem(), name); }

    /// The idea's details opened on the section, closed again.
    void expectDetailsOpenedAndClose(const QString &ideaKey, int section)
    {
        ASSERT_TRUE(waitUntil([&] { return adapter->details() != nullptr; }));
        EXPECT_EQ(adapter->details()->ideaKey(), ideaKey);
        EXPECT_EQ(adapter->details()->section(), section);
        EXPECT_EQ(adapter->bloc()->openedIdeaKey, ideaKey);
        adapter->details()->close();
        ASSERT_TRUE(waitUntil([&] { return adapter->details() == nullptr && !adapter->bloc()->detailsShown; }));
        ASSERT_TRUE(idle());
    }

    /// The top screen's name and properties on the app's navigator.
    std::pair<QString, QVariantMap> topScreen() const
    {
        Navigator &navigator = scope.app->navigator();
        // The last row of the navigator is the screen on top.
        const QModelIndex top = navigator.index(navigator.rowCount() - 1);
        return {navigator.data(top, Navigator::ScreenNameRole).toString(),
                navigator.data(top, Navigator::ScreenPropertiesRole).toMap()};
    }

    /// Taps the middle of the item once it is shown and still.
    void tap(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        // The item has to be found at the same place on two polls in a row. The first poll stores
        // the place, so a view still being laid out or a dialog still moving is not clicked where
        // it was a moment ago.
        QPointF last(-1, -1);
        ASSERT_TRUE(waitUntil([&] {
            if (!item->isVisible() || item->width() <= 0)
                return false;
            const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const bool still = now == last;
            last = now;
            return still;
        }));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, last.toPoint());
    }
    // The name is looked up once, before any waiting, so the item must exist by then. Tests first
    // wait for an item that is created late, such as a day cell. A missing item fails the tap.
    void tap(const QString &name) { tap(find(name)); }

    void shoot(const char *name)
    {
        SCOPED_TRACE(name);
        // A picture that is still loading would make the shot depend on timing.
        ASSERT_TRUE(waitUntil([&] { return !testing_support::picturesLoading(*window); }));
        testing_support::checkShot(*window, QStringLiteral("jpd_fields_%1_%2.png").arg(QLatin1String(name), QLatin1String(m_mode.name)),
                                   m_mode.dark, warnings, std::nullopt);
    }

    /// The PUT bodies the site received for the idea.
    QList<json::value> edits(const QString &ideaKey) const
    {
        QList<json::value> bodies;
        for (const auto &request : site->requestsTo(QStringLiteral("/rest/api/2/issue/") + ideaKey))
            if (request.method == "PUT")
                bodies << json::parse(request.body.toStdString());
        return bodies;
    }

    // Comes first among the members, so the setting is in place before the site and the app's
    // scope are built and is undone after they are gone. It makes the local address of the fake
    // site count as a Cloud host.
    testing_support::ScopedEnv cloudHosts{"TRELLIQ_CLOUD_HOST_SUFFIXES", "127.0.0.1"};
    // A host that is not the account's site. The tests use it to check that requests to it carry
    // no credentials.
    fake_jira::ForeignHost foreign;
    std::optional<fake_jira::FakeJira> site;
    AppScope scope{QStringLiteral("Trelliq")};
    // Declared before the window, the column and the views, and so destroyed after them: QML
    // objects must not outlive their engine.
    QQmlEngine engine;
    QStringList warnings;
    std::optional<JiraProductDiscoveryAdapter> adapter;
    JpdFieldContext context;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> rows;
    std::unique_ptr<QObject> intervalDialog;
    std::vector<std::unique_ptr<QQuickItem>> views;

private:
    FieldViewsMode m_mode;
};

const QString kIdeaInterval = QStringLiteral("customfield_10107");

// One view per field type, each with a usable value. The slider's 68.9 is shown by its whole part,
// and the interval is a JSON string that holds an object, the form in which the dialog also saves
// it.
void addValueViews(FieldViewsFixture &f)
{
    f.add(QStringLiteral("JPDSummaryFieldWidget"), QStringLiteral("summary"), R"("Offline mode for the mobile app, so that field teams keep working")");
    f.add(QStringLiteral("JPDIssuekeyFieldWidget"), QStringLiteral("issuekey"), R"("PD-4")");
    f.add(QStringLiteral("JPDTextfieldFieldWidget"), QStringLiteral("customfield_10117"), R"("Ship behind a flag")");
    f.add(QStringLiteral("JPDSliderFieldWidget"), QStringLiteral("customfield_10101"), "68.9");
    f.add(QStringLiteral("JPDDateTimeFieldWidget"), QStringLiteral("created"), "1709632800000");
    f.add(QStringLiteral("JPDIssueLinksFieldWidget"), QStringLiteral("customfield_10113"), "3");
    f.add(QStringLiteral("JPDSelectFieldWidget"), QStringLiteral("customfield_10103"), R"({"id":"10210","value":"Now"})");
    f.add(QStringLiteral("JPDStatusFieldWidget"), QStringLiteral("status"), R"({"id":"10301"})");
    f.add(QStringLiteral("JPDUserFieldWidget"), QStringLiteral("assignee"), R"("5b10ac8d82e05b22cc7d4ef5")");
    f.add(QStringLiteral("JPDRatingFieldWidget"), QStringLiteral("customfield_10100"), "3");
    f.add(QStringLiteral("JPDBooleanFieldWidget"), QStringLiteral("customfield_10108"), "true");
    f.add(QStringLiteral("JPDIntervalFieldWidget"), kIdeaInterval, R"("{\"start\":\"2024-01-01\",\"end\":\"2024-03-31\"}")");
}

// Besides null this covers values that are present but cannot be shown: a date that is no date, a
// status and an account nobody knows, and a text that is no interval.
void addEmptyViews(FieldViewsFixture &f)
{
    f.add(QStringLiteral("JPDIssuekeyFieldWidget"), QStringLiteral("issuekey"), "null");
    f.add(QStringLiteral("JPDTextfieldFieldWidget"), QStringLiteral("customfield_10117"), "null");
    f.add(QStringLiteral("JPDSliderFieldWidget"), QStringLiteral("customfield_10101"), "null");
    f.add(QStringLiteral("JPDDateTimeFieldWidget"), QStringLiteral("created"), "null");
    f.add(QStringLiteral("JPDDateTimeFieldWidget"), QStringLiteral("updated"), R"("soon")");
    f.add(QStringLiteral("JPDIssueLinksFieldWidget"), QStringLiteral("customfield_10113"), "null");
    f.add(QStringLiteral("JPDSelectFieldWidget"), QStringLiteral("customfield_10103"), "null");
    f.add(QStringLiteral("JPDStatusFieldWidget"), QStringLiteral("status"), R"("99999")");
    f.add(QStringLiteral("JPDUserFieldWidget"), QStringLiteral("assignee"), "null");
    f.add(QStringLiteral("JPDUserFieldWidget"), QStringLiteral("reporter"), R"("no-such-account")");
    f.add(QStringLiteral("JPDRatingFieldWidget"), QStringLiteral("customfield_10100"), "0");
    f.add(QStringLiteral("JPDBooleanFieldWidget"), QStringLiteral("customfield_10108"), "null");
    f.add(QStringLiteral("JPDIntervalFieldWidget"), kIdeaInterval, R"("not an interval")");
    // A card field of a view without it draws nothing.
    f.add(QStringLiteral("JPDRatingFieldWidget"), QStringLiteral("customfield_10117"), "4", false);
}

// gtest sets the parameter before it creates the test object, so GetParam() may already be used in
// the constructor.
class FieldViewsGallery : public testing::TestWithParam<FieldViewsMode>, public FieldViewsFixture
{
protected:
    FieldViewsGallery()
        : FieldViewsFixture(GetParam())
    {
    }
    // When an ASSERT in setUp() fails, gtest skips the test's body but still calls TearDown, which
    // is why tearDown() copes with a half-built scene.
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_P(FieldViewsGallery, ValuesAndEmptyForms)
{
    addValueViews(*this);
    ASSERT_NO_FATAL_FAILURE(shoot("values"));
    // Without this the second shot would show the empty forms below the filled ones.
    clear();
    addEmptyViews(*this);
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));
}

TEST_P(FieldViewsGallery, ChipsAndDelivery)
{
    add(QStringLiteral("JPDLabelsFieldWidget"), QStringLiteral("labels"), R"(["mobile","growth","search"])");
    add(QStringLiteral("JPDLabelsFieldWidget"), QStringLiteral("labels"), "[]");
    add(QStringLiteral("JPDMulticheckboxFieldWidget"), QStringLiteral("customfield_10102"), R"(["10200","10201"])");
    add(QStringLiteral("JPDDeliveryProgressFieldWidget"), QStringLiteral("customfield_10110"), "[2,1,3]");
    add(QStringLiteral("JPDDeliveryProgressFieldWidget"), QStringLiteral("customfield_10110"), "null");
    // [2,1,3] has several tickets and [0,1,0] exactly one, so the two lines draw the two forms of
    // this view: the counts and the single status chip.
    add(QStringLiteral("JPDDilveryStatusFieldWidget"), QStringLiteral("customfield_10111"), "[2,1,3]");
    add(QStringLiteral("JPDDilveryStatusFieldWidget"), QStringLiteral("customfield_10111"), "[0,1,0]");
    add(QStringLiteral("JPDDilveryStatusFieldWidget"), QStringLiteral("customfield_10111"), "null", true, QStringLiteral("PD-5"));
    add(QStringLiteral("JPDInsightsFieldWidget"), QStringLiteral("customfield_10112"), "3");
    add(QStringLiteral("JPDInsightsFieldWidget"), QStringLiteral("customfield_10112"), "null");
    add(QStringLiteral("JPDCommentsFieldWidget"), QStringLiteral("customfield_10114"), "0");
    // The foreign host's address is known only at run time, so it is turned into a quoted JSON
    // string here. The pointer from c_str() is good until the end of this call, which is long
    // enough because add() parses it at once.
    add(QStringLiteral("JPDDocumentsFieldWidget"), QStringLiteral("customfield_10116"),
        json::serialize(json::value(foreign.url(QStringLiteral("/research")).toString().toStdString())).c_str());
    add(QStringLiteral("JPDDocumentsFieldWidget"), QStringLiteral("customfield_10116"), "null");
    // The preview comes from a request to the page, so the shot has to wait until it is there.
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("jpdDocumentPreview")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("chips_delivery"));
    // The page was fetched from a host that is not the account's site, and that must happen
    // without the account's credentials.
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
}

TEST_P(FieldViewsGallery, Editors)
{
    // Each editor is drawn with a value and with none, so the shot shows the filled form and the
    // starting form side by side.
    add(QStringLiteral("JPDTextFieldEditableFieldWidget"), QStringLiteral("summary"), R"("Offline mode")");
    add(QStringLiteral("JPDTextFieldEditableFieldWidget"), QStringLiteral("customfield_10117"), "null");
    add(QStringLiteral("JPDSliderEditableFieldWidget"), QStringLiteral("customfield_10101"), "68.9");
    add(QStringLiteral("JPDSliderEditableFieldWidget"), QStringLiteral("customfield_10101"), "null");
    add(QStringLiteral("JPDRatingEditableFieldWidget"), QStringLiteral("customfield_10100"), "3");
    add(QStringLiteral("JPDRatingEditableFieldWidget"), QStringLiteral("customfield_10100"), "null");
    ASSERT_NO_FATAL_FAILURE(shoot("editors"));
}

TEST_P(FieldViewsGallery, TheIntervalDialogInEachModeAndBusy)
{
    add(QStringLiteral("JPDIntervalFieldWidget"), kIdeaInterval, R"("{\"start\":\"2024-01-01\",\"end\":\"2024-03-31\"}")");
    tap(QStringLiteral("jpdIntervalButton"));
    // March 2024 is the month of the fixed clock and also the month in which this interval ends.
    // The day cells exist only once the dialog is open.
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("jpdDay_2024-03-10")) != nullptr; }));
    tap(QStringLiteral("jpdDay_2024-03-05"));
    ASSERT_NO_FATAL_FAILURE(shoot("interval_day"));
    tap(QStringLiteral("jpdIntervalHeading_Month"));
    tap(QStringLiteral("jpdPickerCell_Feb"));
    ASSERT_NO_FATAL_FAILURE(shoot("interval_month"));
    tap(QStringLiteral("jpdIntervalHeading_Quarter"));
    ASSERT_NO_FATAL_FAILURE(shoot("interval_quarter"));
    // The held answer keeps the save running for as long as the test wants, so the busy dialog
    // stands still for its shot. The fault counts once, and later saves are answered normally.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-4"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("jpdPickerCell_Apr-Jun"));
    tap(QStringLiteral("jpdIntervalOk"));
    // Waits until the save has reached the site. Before that the dialog might not be busy yet.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("interval_busy"));
    hold->release();
    // The released answer is a normal one, so the save succeeds and the dialog closes by itself.
    EXPECT_TRUE(waitUntil([&] { return !dialogShown(); }));
}

/// A description of every block the view draws, with an inline card of an idea of the site
/// and one of no issue, and a picture from the media service.
QByteArray descriptionDocument()
{
    // The ordered list starts at 3, so its numbers must come from the document and not from the
    // position. The media id f-1 is the one in the download route of the test that uses this text.
    // PD-4 is an idea of the site and PD-999 is not.
    return R"({"type":"doc","version":1,"content":[
        {"type":"heading","attrs":{"level":2},"content":[{"type":"text","text":"Why offline"}]},
        {"type":"paragraph","content":[{"type":"text","text":"Field teams "},
            {"type":"text","text":"lose work","marks":[{"type":"strong"}]},{"type":"text","text":" when the signal drops; see "},
            {"type":"text","text":"the survey","marks":[{"type":"link","attrs":{"href":"https://example.com/survey"}}]}]},
        {"type":"paragraph","marks":[{"type":"alignment","attrs":{"align":"center"}}],"content":[{"type":"text","text":"Centred note"}]},
        {"type":"bulletList","content":[
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Sync on reconnect"}]}]},
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Queue edits"}]}]}]},
        {"type":"orderedList","attrs":{"order":3},"content":[
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Research"}]}]},
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Prototype"}]}]}]},
        {"type":"taskList","content":[
            {"type":"taskItem","attrs":{"state":"DONE"},"content":[{"type":"text","text":"Interview five teams"}]},
            {"type":"taskItem","attrs":{"state":"TODO"},"content":[{"type":"text","text":"Size the cache"}]}]},
        {"type":"decisionList","content":[
            {"type":"decisionItem","attrs":{"state":"DECIDED"},"content":[{"type":"text","text":"Mobile first"}]},
            {"type":"decisionItem","attrs":{"state":"UNDECIDED"},"content":[{"type":"text","text":"Desktop later"}]}]},
        {"type":"codeBlock","content":[{"type":"text","text":"cache.maxAge = 7d"}]},
        {"type":"rule"},
        {"type":"panel","attrs":{"panelType":"warning"},"content":[{"type":"paragraph","content":[{"type":"text","text":"Battery use needs a check"}]}]},
        {"type":"layoutSection","content":[
            {"type":"layoutColumn","attrs":{"width":50},"content":[{"type":"paragraph","content":[{"type":"text","text":"Left column"}]}]},
            {"type":"layoutColumn","attrs":{"width":50},"content":[{"type":"paragraph","content":[{"type":"text","text":"Right column"}]}]}]},
        {"type":"paragraph","content":[{"type":"date","attrs":{"timestamp":"1709640000000"}}]},
        {"type":"paragraph","content":[{"type":"emoji","attrs":{"shortName":":relaxed:","text":"☺"}}]},
        {"type":"paragraph","content":[{"type":"inlineCard","attrs":{"url":"https://site.example/browse/PD-4"}}]},
        {"type":"paragraph","content":[{"type":"inlineCard","attrs":{"url":"https://site.example/browse/PD-999"}}]},
        {"type":"mediaSingle","content":[{"type":"media","attrs":{"type":"file","id":"f-1","width":64,"height":40}}]},
        {"type":"table","content":[]}]})";
}

TEST_P(FieldViewsGallery, ADescriptionDocumentAndItsLoadingCard)
{
    // The media service is played by the foreign host: it answers with a real PNG of the size the
    // document gives, made in memory.
    foreign.server().route("GET", QStringLiteral("/file/f-1/download"), [](const auto &, const auto &) {
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        picture.save(&buffer, "PNG");
        return fake_jira::FakeResponse{200, {{"Content-Type", "image/png"}}, png};
    });
    // Set before the view is created, because the view asks for its picture as soon as it draws
    // the document. It is undone at the end of the test.
    testing_support::ScopedEnv media{"TRELLIQ_MEDIA_BASE_URL", foreign.baseUrl().toString().toLatin1().constData()};
    const QByteArray document = descriptionDocument();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds back the idea behind the first inline card, so the card can be shot while it is
    // loading.
    site->addFault("GET", QStringLiteral("/rest/api/3/issue/PD-4"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // The document is passed as a string that contains JSON. The task box test at the end of this
    // file passes the object itself, so both forms are covered.
    QQuickItem *view = add(QStringLiteral("JPDDescriptionFieldWidget"), QStringLiteral("description"),
                           json::serialize(json::value(document.toStdString())).c_str());
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("description_loading"));
    hold->release();
    // The card appears once its idea has arrived, so its name marks the end of the loading state.
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("jpdInlineCard")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("description"));
    // What the scene does not tell: the heading follows the reading direction, and an emoji keeps
    // the app's own font rather than the field-value style's.
    QQuickItem *heading = find(QStringLiteral("jpdHeading"));
    ASSERT_TRUE(heading);
    // The effective alignment is the one after mirroring. The plain alignment property would not
    // change from right to left.
    EXPECT_EQ(heading->property("effectiveHorizontalAlignment").toInt(), GetParam().rtl ? Qt::AlignRight : Qt::AlignLeft);
    QQuickItem *emoji = find(QStringLiteral("jpdEmoji"));
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->property("font").value<QFont>().family(), QGuiApplication::font().family());
    // The media service is not the account's site: the picture is asked for without its credential.
    EXPECT_EQ(foreign.requests().size(), 1);
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
}

// The tests that tap run in one mode only, a light phone of 400 by 820. Tests that need a tablet
// change the size themselves.
class FieldViewTaps : public testing::Test, public FieldViewsFixture
{
protected:
    FieldViewTaps()
        : FieldViewsFixture(FieldViewsMode{"phone", false, {400, 820}, false})
    {
    }
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // Searches within one view, so equal names in other views do not matter. It passes null
    // through, so a view that failed to load ends in the failed tap and not in a crash.
    QQuickItem *under(QQuickItem *view, const QString &name) const { return view ? findItem(view, name) : nullptr; }
};

TEST_F(FieldViewTaps, EditingTapsAskForTheFieldsEditSheetOnlyWhenItIsEditable)
{
    struct Case
    {
        const char *view;
        const char *field;
        const char *value;
        const char *tapped;
        bool asks;
    };
    // The list covers a filled and an empty value, and a tap on the value as well as on the
    // caption, since each of these has its own tap area.
    const Case cases[] = {
        {"JPDSelectFieldWidget", "customfield_10103", R"({"id":"10210"})", "jpdSelectChip", true},
        {"JPDSelectFieldWidget", "customfield_10103", "null", "jpdSelectEmpty", true},
        {"JPDTextfieldFieldWidget", "customfield_10117", "null", "jpdTextfield", true},
        {"JPDSliderFieldWidget", "customfield_10101", "40", "jpdSlider", true},
        {"JPDRatingFieldWidget", "customfield_10100", "2", "jpdRating", true},
        {"JPDRatingFieldWidget", "customfield_10100", "2", "jpdFieldCaption", true},
        {"JPDRatingFieldWidget", "customfield_10100", "null", "jpdRating", true},
        {"JPDUserFieldWidget", "assignee", R"("5b10ac8d82e05b22cc7d4ef5")", "jpdUser", true},
        {"JPDUserFieldWidget", "assignee", "null", "jpdFieldCaption", true},
        {"JPDSummaryFieldWidget", "summary", R"("Offline mode")", "jpdSummary", true},
        // The creator is not editable: its taps do nothing.
        {"JPDUserFieldWidget", "creator", R"("5b10ac8d82e05b22cc7d4ef5")", "jpdUser", false},
        {"JPDUserFieldWidget", "creator", R"("5b10ac8d82e05b22cc7d4ef5")", "jpdFieldCaption", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.tapped + " " + c.value);
        // A new spy for each case, so its count starts at zero.
        QSignalSpy asked(&context, &JpdFieldContext::editRequested);
        QQuickItem *view = add(QString::fromUtf8(c.view), QString::fromUtf8(c.field), c.value);
        ASSERT_NO_FATAL_FAILURE(tap(under(view, QString::fromUtf8(c.tapped))));
        // Lets pending events run before the count is read. Without this a request that came late
        // would be missed where none is expected.
        QCoreApplication::processEvents();
        if (!c.asks) {
            EXPECT_TRUE(asked.isEmpty());
        } else {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked.front().at(0).toString(), QStringLiteral("PD-4"));
            EXPECT_EQ(asked.front().at(1).value<JpdFieldRef>().key(), QString::fromUtf8(c.field));
            // The sheet must receive the field's value exactly as the view got it, null included,
            // because the edit starts from it.
            EXPECT_EQ(asked.front().at(2).value<JpdValue>().json, json::parse(c.value));
        }
        clear();
    }
}

TEST_F(FieldViewTaps, TheStatusCaptionAndChipStartTheStatusChange)
{
    for (const char *tapped : {"jpdStatusChip", "jpdFieldCaption"}) {
        SCOPED_TRACE(tapped);
        // A status change has a signal of its own and does not go through editRequested.
        QSignalSpy asked(&context, &JpdFieldContext::statusEditRequested);
        QQuickItem *view = add(QStringLiteral("JPDStatusFieldWidget"), QStringLiteral("status"), R"({"id":"10300"})");
        ASSERT_NO_FATAL_FAILURE(tap(under(view, QString::fromUtf8(tapped))));
        QCoreApplication::processEvents();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.front().at(0).toString(), QStringLiteral("PD-4"));
        clear();
    }
}

TEST_F(FieldViewTaps, OnATabletTheSummarysButtonOpensTheDetailsOnTheOverview)
{
    QQuickItem *phone = add(QStringLiteral("JPDSummaryFieldWidget"), QStringLiteral("summary"), R"("Offline mode")");
    // The button exists on a phone too, but it is hidden, so the test checks its visibility and
    // not whether it is found.
    EXPECT_FALSE(under(phone, QStringLiteral("jpdSummaryExpand"))->isVisible());
    clear();
    // The view follows the size in the context and not that of the window, so both are set. The
    // shortest side of 768 lies above the 600 at which the button appears.
    context.setScreenWidth(1024);
    context.setScreenHeight(768);
    window->resize(1024, 768);
    QSignalSpy asked(&context, &JpdFieldContext::detailsRequested);
    QQuickItem *tablet = add(QStringLiteral("JPDSummaryFieldWidget"), QStringLiteral("summary"), R"("Offline mode")");
    ASSERT_NO_FATAL_FAILURE(tap(under(tablet, QStringLiteral("jpdSummaryExpand"))));
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().at(0).toString(), QStringLiteral("PD-4"));
    // False opens the details on their first section, number 0. The count of insights sends true
    // and lands on section 2.
    EXPECT_FALSE(asked.front().at(1).toBool());
    ASSERT_NO_FATAL_FAILURE(expectDetailsOpenedAndClose(QStringLiteral("PD-4"), 0));
}

TEST_F(FieldViewTaps, ATapOnTheBoxSavesShowsProgressMeanwhileAndToasts)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // While the answer is held the save cannot end, which gives the test time to see the progress
    // in place of the box.
    site->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-3"), fake_jira::Fault::normal().heldBy(hold).times(1));
    QQuickItem *view = add(QStringLiteral("JPDBooleanFieldWidget"), QStringLiteral("customfield_10108"), "false", true,
                           QStringLiteral("PD-3"));
    ASSERT_NO_FATAL_FAILURE(tap(under(view, QStringLiteral("jpdBooleanBox"))));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return under(view, QStringLiteral("jpdBooleanSaving"))->isVisible(); }));
    // Progress and box take turns: the box is hidden during the save, so it cannot be tapped a
    // second time.
    EXPECT_FALSE(under(view, QStringLiteral("jpdBooleanBox"))->isVisible());
    hold->release();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(waitUntil([&] { return under(view, QStringLiteral("jpdBooleanBox"))->isVisible(); }));
    ASSERT_EQ(edits(QStringLiteral("PD-3")).size(), 1);
    // The field is a number on the site: the tap turns false into 1 and not into true.
    EXPECT_EQ(edits(QStringLiteral("PD-3")).front(), json::parse(R"({"fields":{"customfield_10108":1}})"));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Validated of PD-3 has been changed successfully"));
    // After the save the card holds the new value as well, as the number 1.0, without a reload in
    // this test.
    EXPECT_EQ(adapter->bloc()->cardValue(QStringLiteral("PD-3"), QStringLiteral("customfield_10108")), json::value(1.0));
}

TEST_F(FieldViewTaps, TheIntervalDialogSavesThePickedDayAndARefusalKeepsItOpen)
{
    QQuickItem *view = add(QStringLiteral("JPDIntervalFieldWidget"), kIdeaInterval, "null");
    ASSERT_NO_FATAL_FAILURE(tap(under(view, QStringLiteral("jpdIntervalButton"))));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("jpdDay_2024-03-12")) != nullptr; }));
    // Refuses the first save only, so the second OK below goes through with the same day.
    site->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-4"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Not now."))).times(1));
    tap(QStringLiteral("jpdDay_2024-03-12"));
    tap(QStringLiteral("jpdIntervalOk"));
    // The refused request counts here too, since edits() lists what was sent. The wait for idle()
    // that follows lets the refusal reach the dialog.
    ASSERT_TRUE(waitUntil([&] { return edits(QStringLiteral("PD-4")).size() == 1; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitUntil([&] { return dialogShown(); })) << "the dialog stays open with OK again";

    // No day is tapped again: the dialog has to keep the one picked before the refusal.
    tap(QStringLiteral("jpdIntervalOk"));
    ASSERT_TRUE(waitUntil([&] { return edits(QStringLiteral("PD-4")).size() == 2; }));
    // The copy is needed because edits() returns a new list on each call, and the reference below
    // points into it.
    const QList<json::value> sentBodies = edits(QStringLiteral("PD-4"));
    const json::value &sent = sentBodies.back().at("fields").at("customfield_10107");
    // The interval is sent as a string that contains JSON and not as an object. A single picked
    // day is both its start and its end.
    ASSERT_TRUE(sent.is_string());
    EXPECT_EQ(json::parse(sent.get_string()), json::parse(R"({"start":"2024-03-12","end":"2024-03-12"})"));
    // OK is hidden while the save runs too: the dialog has closed once the save is done.
    ASSERT_TRUE(idle());
    // A hidden OK alone does not prove that the dialog is closed, so the busy sign has to be gone
    // as well.
    EXPECT_TRUE(waitUntil([&] { return !dialogShown() && !shown(QStringLiteral("jpdIntervalBusy")); }));
    // Reads the saved value back from the card through the same text rule the view uses. A missing
    // value becomes null, which gives a failed comparison and no exception.
    EXPECT_EQ(context.interval(JpdValue{adapter->bloc()->cardValue(QStringLiteral("PD-4"), kIdeaInterval).value_or(nullptr)}),
              QStringLiteral("Mar 12, 2024"));
}

TEST_F(FieldViewTaps, CancelClosesTheDialogAndSendsNothing)
{
    QQuickItem *view = add(QStringLiteral("JPDIntervalFieldWidget"), kIdeaInterval, "null");
    ASSERT_NO_FATAL_FAILURE(tap(under(view, QStringLiteral("jpdIntervalButton"))));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("jpdIntervalCancel")) != nullptr; }));
    // A day is picked first, so the test shows that Cancel drops a choice already made and not
    // just an untouched dialog.
    tap(QStringLiteral("jpdDay_2024-03-12"));
    tap(QStringLiteral("jpdIntervalCancel"));
    EXPECT_TRUE(waitUntil([&] { return !dialogShown(); }));
    EXPECT_TRUE(edits(QStringLiteral("PD-4")).isEmpty());
}

TEST_F(FieldViewTaps, TheTextEditorReportsEveryChangeAsOneLine)
{
    QQuickItem *editor = add(QStringLiteral("JPDTextFieldEditableFieldWidget"), QStringLiteral("summary"), R"("Offline")");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->property("text").toString(), QStringLiteral("Offline"));
    // The signal is declared in QML, so there is no C++ member to point at and the spy needs the
    // text form.
    QSignalSpy changed(editor, SIGNAL(changed(QString)));
    tap(editor);
    ASSERT_TRUE(waitUntil([&] { return editor->hasActiveFocus(); }));
    // Moves the cursor behind the last character; otherwise the typed text could land wherever the
    // tap had put it.
    QTest::keyClick(window.get(), Qt::Key_End);
    for (const char typed : std::string(" mode"))
        QTest::keyClick(window.get(), typed);
    // Every key reports the whole text so far. The last report is the one that must hold all of
    // it.
    EXPECT_EQ(changed.last().front().toString(), QStringLiteral("Offline mode"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(editor->property("text").toString(), QStringLiteral("Offline mode")) << "Enter takes no line break";
    EXPECT_FALSE(editor->hasActiveFocus()) << "Enter ends the edit";

    // A pasted line break becomes a blank.
    editor->setProperty("text", QStringLiteral("two\nlines\r\nhere"));
    EXPECT_EQ(editor->property("text").toString(), QStringLiteral("two lines here"));
    EXPECT_EQ(changed.last().front().toString(), QStringLiteral("two lines here"));
    editor->setProperty("text", QString());
    EXPECT_EQ(changed.last().front().toString(), QString()) << "an emptied text is reported too";
}

TEST_F(FieldViewTaps, TheSliderReportsItsPositionAndShowsTheWholePart)
{
    QQuickItem *editor = add(QStringLiteral("JPDSliderEditableFieldWidget"), QStringLiteral("customfield_10101"), "null");
    ASSERT_TRUE(editor);
    QQuickItem *label = under(editor, QStringLiteral("jpdSliderEditorValue"));
    // A field without a value starts at 0, and just showing it must not report a change: the spy
    // is set up afterwards, and the tap is the first thing that should fill it.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("0"));
    QSignalSpy changed(editor, SIGNAL(changed(double)));
    QQuickItem *slider = under(editor, QStringLiteral("jpdSliderEditorSlider"));
    ASSERT_NO_FATAL_FAILURE(tap(slider));
    ASSERT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
    const double reported = changed.last().front().toDouble();
    // The tap hits the middle of the slider. The bounds are wide so that the test does not depend
    // on margins or on the exact pixel.
    EXPECT_GT(reported, 20);
    EXPECT_LT(reported, 80);
    // The reported value keeps its fraction while the label shows only the whole part: 50.4 would
    // be reported as 50.4 and shown as 50.
    EXPECT_EQ(label->property("text").toString(), QString::number(qint64(reported)));
}

TEST_F(FieldViewTaps, ARatingTapReportsItsPositionAndRecolours)
{
    // Replaces the colours set by decorate() before the editor is created. There is one for 3 and
    // one for 5, so a changed rating can be seen by its colour too.
    field(QStringLiteral("customfield_10100")).field->configuration = model::jpd_fields::Configuration{QList<model::jpd_fields::ValueDecoration>{
        {QStringLiteral("#C9372C"), std::nullopt, json::object{{"<=", json::array{3}}}},
        {QStringLiteral("#1F845A"), std::nullopt, json::object{{"<=", json::array{5}}}}}};
    QQuickItem *editor = add(QStringLiteral("JPDRatingEditableFieldWidget"), QStringLiteral("customfield_10100"), "3");
    ASSERT_TRUE(editor);
    const auto look = [&] { return editor->property("look").toMap(); };
    EXPECT_EQ(look().value("filled").toInt(), 3);
    EXPECT_EQ(look().value("color").value<QColor>(), QColor(0xc9, 0x37, 0x2c));
    QSignalSpy changed(editor, SIGNAL(changed(double)));
    // The names of the positions count from 1, so tapping number 5 reports 5.0.
    ASSERT_NO_FATAL_FAILURE(tap(under(editor, QStringLiteral("jpdRatingEditorPosition5"))));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.front().front().toDouble(), 5.0);
    // The editor follows its own new rating at once, although nothing has been saved: both the
    // filled count and the colour come from the look worked out anew.
    EXPECT_EQ(look().value("filled").toInt(), 5);
    EXPECT_EQ(look().value("color").value<QColor>(), QColor(0x1f, 0x84, 0x5a));
}

TEST_F(FieldViewTaps, ChipsAndAnEmptyChipsRowEditTheWholeValue)
{
    for (const char *value : {R"(["mobile","growth"])", "null"}) {
        SCOPED_TRACE(value);
        QSignalSpy asked(&context, &JpdFieldContext::editRequested);
        QQuickItem *view = add(QStringLiteral("JPDLabelsFieldWidget"), QStringLiteral("labels"), value);
        const bool empty = json::parse(value).is_null();
        // A row without labels has a different item to tap, but it must ask for the same edit.
        ASSERT_NO_FATAL_FAILURE(tap(under(view, empty ? QStringLiteral("jpdValueChipsEmpty") : QStringLiteral("jpdValueChip"))));
        QCoreApplication::processEvents();
        ASSERT_EQ(asked.size(), 1);
        // Tapping one chip edits the whole list and not just the label it shows.
        EXPECT_EQ(asked.front().at(2).value<JpdValue>().json, json::parse(value));
        clear();
    }
}

TEST_F(FieldViewTaps, CountsOpenTheInsightsOrTheCommentsAndADocumentItsPage)
{
    // The spies live for the whole test, so their counts add up over the three views.
    QSignalSpy details(&context, &JpdFieldContext::detailsRequested);
    QSignalSpy comments(&context, &JpdFieldContext::commentsRequested);
    QSignalSpy pages(&context, &JpdFieldContext::pageRequested);
    QQuickItem *insights = add(QStringLiteral("JPDInsightsFieldWidget"), QStringLiteral("customfield_10112"), "2");
    ASSERT_NO_FATAL_FAILURE(tap(under(insights, QStringLiteral("jpdFieldCaption"))));
    QCoreApplication::processEvents();
    // A tap on this caption must do nothing, so the single request counted below can only come
    // from the tap on the count.
    EXPECT_TRUE(details.isEmpty()) << "the insights caption is not tappable";
    ASSERT_NO_FATAL_FAILURE(tap(under(insights, QStringLiteral("jpdInsightsCount"))));
    QCoreApplication::processEvents();
    ASSERT_EQ(details.size(), 1);
    // The true asks for the insights, which the details show as section 2.
    EXPECT_EQ(details.front(), (QVariantList{QStringLiteral("PD-4"), true}));
    ASSERT_NO_FATAL_FAILURE(expectDetailsOpenedAndClose(QStringLiteral("PD-4"), 2));
    clear();

    QQuickItem *commented = add(QStringLiteral("JPDCommentsFieldWidget"), QStringLiteral("customfield_10114"), "4");
    ASSERT_NO_FATAL_FAILURE(tap(under(commented, QStringLiteral("jpdFieldCaption"))));
    ASSERT_NO_FATAL_FAILURE(tap(under(commented, QStringLiteral("jpdCommentsCount"))));
    QCoreApplication::processEvents();
    // Unlike with the insights, the caption of the comments can be tapped too: one request from it
    // and one from the count.
    EXPECT_EQ(comments.size(), 2);
    EXPECT_EQ(comments.front().front().toString(), QStringLiteral("PD-4"));
    const auto [commentsName, commentsPage] = topScreen();
    EXPECT_EQ(commentsName, QStringLiteral("commentsList"));
    EXPECT_EQ(commentsPage.value("issueKey"), QStringLiteral("PD-4"));
    // The comments screen is told the type of the project along with the idea's key.
    EXPECT_EQ(commentsPage.value("projectTypeKey"), QStringLiteral("product_discovery"));
    clear();

    const QString page = foreign.url(QStringLiteral("/research")).toString();
    QQuickItem *document = add(QStringLiteral("JPDDocumentsFieldWidget"), QStringLiteral("customfield_10116"),
                               json::serialize(json::value(page.toStdString())).c_str());
    ASSERT_NO_FATAL_FAILURE(tap(under(document, QStringLiteral("jpdDocument"))));
    QCoreApplication::processEvents();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.front().front().toString(), page);
    const auto [pageName, webPage] = topScreen();
    EXPECT_EQ(pageName, QStringLiteral("webView"));
    EXPECT_EQ(webPage.value("url"), page);
    // No title is known when the page is opened, so the address serves as one.
    EXPECT_EQ(webPage.value("title"), page);
    EXPECT_EQ(webPage.value("withAuthHeader"), false) << "a linked page gets no credentials";
}

TEST_F(FieldViewTaps, OnACardAFieldShowsOnlyWhenTheViewHasItAndTheDetailsShowItAlways)
{
    struct Case
    {
        const char *view;
        const char *field;
        const char *value;
        bool inView;
        bool isDetails;
        bool shows;
    };
    // On a card a field needs both: a place in the view and a value. In the details neither is
    // needed, so an empty status that is not in the view still shows. The issue key is the
    // exception: with no value it stays hidden even in the details.
    const Case cases[] = {
        {"JPDStatusFieldWidget", "status", R"({"id":"10300"})", true, false, true},
        {"JPDStatusFieldWidget", "status", "null", true, false, false},
        {"JPDStatusFieldWidget", "status", R"({"id":"10300"})", false, false, false},
        {"JPDStatusFieldWidget", "status", "null", false, true, true},
        {"JPDRatingFieldWidget", "customfield_10100", "3", false, false, false},
        {"JPDRatingFieldWidget", "customfield_10100", "3", true, false, true},
        {"JPDIssuekeyFieldWidget", "issuekey", "null", true, true, false},
        {"JPDDocumentsFieldWidget", "customfield_10116", "null", true, false, false},
        {"JPDDocumentsFieldWidget", "customfield_10116", R"("https://docs.example/a")", true, false, true},
        {"JPDDocumentsFieldWidget", "customfield_10116", R"("https://docs.example/a")", false, false, false},
        {"JPDDocumentsFieldWidget", "customfield_10116", "null", false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.value + (c.inView ? " in view" : "") + (c.isDetails ? " details" : ""));
        // The field object is shared by every view of this test, so the flag is remembered,
        // changed before the view is created and put back after the checks.
        const bool before = field(QString::fromUtf8(c.field)).field->isInView;
        field(QString::fromUtf8(c.field)).field->isInView = c.inView;
        QQuickItem *view = add(QString::fromUtf8(c.view), QString::fromUtf8(c.field), c.value, c.isDetails);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->isVisible(), c.shows);
        // A hidden view must also report no height, so that no gap is left in a layout that adds
        // up the heights.
        EXPECT_EQ(view->implicitHeight() > 0, c.shows);
        field(QString::fromUtf8(c.field)).field->isInView = before;
        clear();
    }
}

// The names are used as the suffix of the test names, where gtest allows only letters, digits and
// underscores. Right to left is run once, on a light phone.
INSTANTIATE_TEST_SUITE_P(Modes, FieldViewsGallery,
                         testing::Values(FieldViewsMode{"phone_light", false, {400, 820}, false},
                                         FieldViewsMode{"phone_dark", true, {400, 820}, false},
                                         FieldViewsMode{"tablet_light", false, {1024, 768}, false},
                                         FieldViewsMode{"tablet_dark", true, {1024, 768}, false},
                                         FieldViewsMode{"phone_rtl", false, {400, 820}, true}),
                         [](const testing::TestParamInfo<FieldViewsMode> &info) { return std::string(info.param.name); });


TEST_F(FieldViewTaps, ADescriptionsTaskBoxKeepsItsStateWhenTapped)
{
    add(QStringLiteral("JPDDescriptionFieldWidget"), QStringLiteral("description"),
        R"({"type":"doc","content":[{"type":"taskList","content":[
            {"type":"taskItem","attrs":{"state":"DONE"},"content":[{"type":"text","text":"Done one"}]}]}]})");
    QQuickItem *box = find(QStringLiteral("jpdTaskBox"));
    ASSERT_TRUE(box);
    // The box starts checked because its state in the document is DONE, so a tap that worked would
    // be seen as an unchecked box.
    EXPECT_TRUE(box->property("checked").toBool());
    tap(box);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->property("checked").toBool()) << "the document is read-only";
    // The tap must not send anything either: nothing of the description is saved from this view.
    EXPECT_TRUE(edits(QStringLiteral("PD-4")).isEmpty());
}

} // namespace
