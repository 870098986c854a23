#include "qml/app_flow_test.h"
#include "qml/still_item.h"
#include "support/await.h"
#include "support/qml_warnings.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/seed_data.h"

#include "support/fake_jira/attachment_routes.h"
#include "support/file_writing_recorder.h"
#include "support/scripted_file_picker.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "screens/create_screen/widgets/create_screen_adapter.h"
#include "screens/home_screen/home_screen_adapter.h"

#include <QFile>
#include <QQuickItem>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json.hpp>

#include <functional>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in, opens Create from the home bar, picks a project and an issue type,
// types a summary and creates; the site holds the issue and "Open issue" shows it.
class CreateFlowTest : public AppFlowTest
{
protected:
    CreateFlowTest() { windowSize = QSize(400, 800); }

    void SetUp() override
    {
        AppFlowTest::SetUp();
        fake_jira::CreateRoutes::install(site);
    }

    /// The topmost shown item under `from` whose text is `text`: later children are drawn over earlier
    /// ones, so an open sheet's row wins over the same name on the page beneath it (the desktop's
    /// issue panel shows the project's name too).
    static QQuickItem *withText(QQuickItem *from, const QString &text)
    {
        if (!from || !from->isVisible())
            return nullptr;
        const QList<QQuickItem *> children = from->childItems();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if (QQuickItem *found = withText(*child, text))
                return found;
        }
        return from->property("text").toString() == text ? from : nullptr;
    }
    QQuickItem *shownText(const QString &text) const { return withText(view->window()->contentItem(), text); }

    QQuickItem *fieldPart(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }
    /// Taps the shown text once it is laid out and still (a sheet slides in).
    void tapText(const QString &text)
    {
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            item = shownText(text);
            return item && item->width() > 0 && still.still(item);
        })) << text.toStdString();
        tap(item);
    }
    /// Taps a part of a field once the form is laid out and still.
    void tapField(const QString &field, const QString &part)
    {
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            item = fieldPart(field, part);
            return item && item->isVisible() && item->width() > 0 && still.still(item);
        })) << field.toStdString();
        tap(item);
    }
    /// Create from the home bar (or the desktop's rail), the demo project and its Task type: the type's form.
    void openTaskForm(const QString &opener = QStringLiteral("barItem2"))
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(waitForItem(opener));
        // The form is made once it is first asked for, not with the home shell.
        EXPECT_FALSE(findItem(view->window()->contentItem(), QStringLiteral("field_project")));
        tap(opener);
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
        EXPECT_FALSE(shownItem(QStringLiteral("field_summary"))) << "no form before a project and a type";
        ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("project"), QStringLiteral("fieldCard")));
        ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Trelliq Demo")));
        ASSERT_TRUE(waitUntil([&] { return !shownText(QStringLiteral("Select a project")); }));
        // The type's picker opens once the project's types are in: its arrow shows then.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *arrow = fieldPart(QStringLiteral("issueType"), QStringLiteral("fieldTrailing"));
            return !site.requestsTo(QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes")).isEmpty()
                && arrow && arrow->isVisible();
        }));
        ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("issueType"), QStringLiteral("fieldCard")));
        ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Task")));
        ASSERT_TRUE(waitUntil([&] { return fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput")) != nullptr; }))
            << "the type's form follows the selectors";
    }
    void typeSummary(const QString &text)
    {
        QQuickItem *summary = fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"));
        ASSERT_TRUE(summary);
        summary->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
    }
};

TEST_F(CreateFlowTest, AnIssueIsCreatedFromTheHomeBarAndOpened)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_NO_FATAL_FAILURE(typeSummary(QStringLiteral("Printer on fire")));
    const std::size_t before = site.seed()->issues.size();
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issues.size() == before + 1; })) << "the site holds the new issue";
    const boost::json::object &created = site.seed()->issues.back().as_object();
    EXPECT_EQ(created.at("fields").at("summary"), boost::json::value("Printer on fire"));
    const QString key = QString::fromStdString(std::string(created.at("key").as_string()));

    // "Open issue" in the success dialog shows the new issue's details.
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
}

// Pulling the form down past its top starts it again from the site's version and projects.
TEST_F(CreateFlowTest, PullingTheFormDownStartsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    const QString serverInfo = QStringLiteral("/rest/api/2/serverInfo");
    const qsizetype starts = site.requestsTo(serverInfo).size();
    QQuickItem *flick = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (flick = shownItem(QStringLiteral("fieldFormFlick"))) != nullptr; }));

    // A short pull is no refresh; a long one is.
    const auto pull = [&](int distance) {
        const QPoint from = flick->mapToScene(QPointF(flick->width() / 2, 20)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, distance * step / 10));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, distance));
    };
    pull(30);
    ASSERT_TRUE(waitUntil([&] { return !flick->property("moving").toBool(); }));
    EXPECT_EQ(site.requestsTo(serverInfo).size(), starts);
    // The last form's page goes while the next form is asked for, not once it is drawn.
    QQuickItem *screen = shownItem(QStringLiteral("createScreen"));
    auto *adapter = screen ? screen->findChild<CreateScreenAdapter *>() : nullptr;
    ASSERT_TRUE(adapter && !adapter->pages().isEmpty());
    auto *lastPage = qobject_cast<FieldFormView *>(adapter->pages().front().value<QObject *>());
    ASSERT_TRUE(lastPage);
    std::weak_ptr<MainFieldsInterface> summary;
    for (QObject *field : lastPage->fields()) {
        if (auto *row = qobject_cast<FieldRow *>(field); row && row->model()->fieldId == QLatin1String("summary"))
            summary = row->model();
    }
    ASSERT_FALSE(summary.expired());
    QPointer<QObject> page = lastPage;
    QString kindWhenFreed;
    QObject::connect(page, &QObject::destroyed, [&] { kindWhenFreed = adapter->property("kind").toString(); });
    std::optional<bool> summaryFreedWhenProjectsCame;
    QObject::connect(adapter, &BlocAdapter::changed, [&] {
        if (adapter->property("kind").toString() == QLatin1String("CreateScreenProjectsLoaded"))
            summaryFreedWhenProjectsCame = summary.expired();
    });
    testing_support::QmlWarnings warnings;
    pull(400);
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(serverInfo).size() > starts; })) << "the form starts again";
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    EXPECT_NE(kindWhenFreed, QStringLiteral("CreateScreenLoaded"));
    EXPECT_FALSE(kindWhenFreed.isEmpty());
    EXPECT_EQ(summaryFreedWhenProjectsCame, std::optional<bool>(true)) << "the last form's models went with its page";
    EXPECT_TRUE(warnings.list().isEmpty()) << "the freed page's views read none of its freed fields:\n" << warnings.joined().toStdString();
}

// The form's attachment field over the desktop's file dialog (scripted here): files chosen in
// the sheet, the page of every file behind the "more" slot removing one and adding another,
// and the issue created with the field's files uploaded to it.
class CreateAttachmentsFlowTest : public CreateFlowTest
{
protected:
    void prepare() override
    {
        uploads = fake_jira::AttachmentRoutes::install(site);
        calls.emplace(scope->app->api());
        assets.emplace(scope->app->api());
        scope->services.unregister<AttachmentSheetOpener>();
        scope->services.registerSingleton<AttachmentSheetOpener>(std::make_shared<AttachmentSheetOpener>(
            AttachmentSheetOpener::Services{*calls, *assets, picker, scope->app->toasts(), scope->app->dialogs(),
                                            scope->app->navigator(), scope->clock,
                                            [] { return std::make_unique<testing_support::FileWritingRecorder>(); },
                                            files.path(), [] {}, [] { return false; }}));
    }

    /// Scrolls the form until the field's part stands in the window.
    void scrollTo(const QString &field, const QString &part)
    {
        QQuickItem *item = fieldPart(field, part);
        ASSERT_TRUE(item);
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable")) {
                auto *content = up->property("contentItem").value<QQuickItem *>();
                const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
                // No further than a finger could scroll it.
                const auto number = [up](const char *name) { return up->property(name).toReal(); };
                const qreal first = number("originY") - number("topMargin");
                const qreal last = number("originY") + number("contentHeight") + number("bottomMargin") - up->height();
                up->setProperty("contentY", std::max(first, std::min(top - 100, last)));
                return;
            }
        }
    }

    QString file(const QString &name)
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("minutes");
        return out.fileName();
    }
    /// Chooses the next scripted files in the open sheet and hands them back.
    void chooseInSheet()
    {
        tap(QStringLiteral("attachmentChoiceIcon:attachFile"));
        tap(QStringLiteral("sheetAction:Upload"));
    }
    QList<QQuickItem *> pageTiles() const
    {
        return findItems(shownItem(QStringLiteral("attachmentsScreen")), QStringLiteral("fieldFileTile"));
    }

    QTemporaryDir files;
    ScriptedFilePicker picker;
    std::shared_ptr<fake_jira::AttachmentStore> uploads;
    std::optional<AttachmentsApiCalls> calls;
    std::optional<AssetApiCalls> assets;
};

TEST_F(CreateAttachmentsFlowTest, ThePageOfEveryFileChangesTheFieldAndTheIssueGetsItsFiles)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    QStringList chosen;
    for (int i = 0; i < 12; ++i)
        chosen << file(QStringLiteral("notes%1.txt").arg(i));
    picker.answers = {chosen};
    ASSERT_NO_FATAL_FAILURE(scrollTo(QStringLiteral("attachment"), QStringLiteral("attachmentEmptyBox")));
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("attachment"), QStringLiteral("attachmentEmptyBox")));
    ASSERT_NO_FATAL_FAILURE(chooseInSheet());
    QQuickItem *more = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        more = fieldPart(QStringLiteral("attachment"), QStringLiteral("attachmentMore"));
        return more && more->isVisible();
    }));
    EXPECT_TRUE(withText(more, QStringLiteral("4")));

    // The "more" slot: the page lists all twelve.
    // A tap that lands while the closing sheet's scrim still fades out meets only the scrim; a
    // scroll made before the list has measured the grown field may leave the slot below the window.
    for (int attempt = 0; attempt < 3 && !shownItem(QStringLiteral("attachmentsScreen")); ++attempt) {
        ASSERT_NO_FATAL_FAILURE(scrollTo(QStringLiteral("attachment"), QStringLiteral("attachmentMore")));
        ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("attachment"), QStringLiteral("attachmentMore")));
        waitUntil([&] { return shownItem(QStringLiteral("attachmentsScreen")) != nullptr; }, std::chrono::milliseconds(3000));
    }
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentsScreen")));
    ASSERT_TRUE(waitUntil([&] { return pageTiles().size() == 12; })) << pageTiles().size();
    EXPECT_TRUE(withText(pageTiles().first(), QStringLiteral("notes0.txt")));

    // One removed at its delete control.
    tap(findItem(pageTiles().first(), QStringLiteral("deleteControl")));
    ASSERT_TRUE(waitUntil([&] { return pageTiles().size() == 11; }));
    EXPECT_TRUE(withText(pageTiles().first(), QStringLiteral("notes1.txt")));

    // The floating button adds through the sheet, as the field's Add does; nothing is asked of an issue.
    const std::size_t issueReads = site.requestsTo(QStringLiteral("/rest/api/2/issue/")).size();
    picker.answers = {{file(QStringLiteral("photo-notes.txt"))}};
    tap(QStringLiteral("attachmentsAttach"));
    ASSERT_NO_FATAL_FAILURE(chooseInSheet());
    ASSERT_TRUE(waitUntil([&] { return pageTiles().size() == 12; }));
    EXPECT_TRUE(withText(pageTiles().last(), QStringLiteral("photo-notes.txt")));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/2/issue/")).size(), issueReads);
    EXPECT_TRUE(uploads->files.isEmpty()) << "the files wait for the issue";

    // Back on the form, the field counts what the page left.
    tap(QStringLiteral("attachmentsBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("attachmentsScreen")); }));
    ASSERT_TRUE(waitUntil([&] {
        more = fieldPart(QStringLiteral("attachment"), QStringLiteral("attachmentMore"));
        return more && withText(more, QStringLiteral("4"));
    }));

    // Created: the issue receives the twelve files the field holds.
    ASSERT_NO_FATAL_FAILURE(typeSummary(QStringLiteral("Minutes")));
    tap(QStringLiteral("appBarCreate"));
    // One file after the other, the form read again after each: a while on a busy machine.
    ASSERT_TRUE(waitUntil([&] { return uploads->files.size() == 12; }, std::chrono::seconds(90)))
        << uploads->files.size();
    QStringList names;
    for (const fake_jira::UploadedFile &uploaded : uploads->files)
        names << uploaded.fileName;
    EXPECT_FALSE(names.contains(QStringLiteral("notes0.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("photo-notes.txt")));
}


// The pages a card pushes: each has a create component of its own, also after the home
// shell's Create page has started the app-wide one, and the site receives the body the
// road asks for.
struct PushedRoad
{
    const char *name;
    QVariantMap arguments;
    /// The entries of the body's "fields" the road adds.
    const char *fields;
    /// The issue the new one is linked to, when the road links.
    const char *linkedTo;
};

class CreateRoadsFlowTest : public CreateFlowTest, public testing::WithParamInterface<PushedRoad>
{
protected:
    /// The create page on top: the last one shown.
    QQuickItem *topCreate() const
    {
        QQuickItem *top = nullptr;
        for (QQuickItem *page : findItems(view->window()->contentItem(), QStringLiteral("createScreen"))) {
            if (page->isVisible())
                top = page;
        }
        return top;
    }
    QQuickItem *topPart(const QString &field, const QString &part) const
    {
        QQuickItem *page = topCreate();
        QQuickItem *row = page ? findItem(page, QStringLiteral("field_") + field) : nullptr;
        return row && row->isVisible() ? findItem(row, part) : nullptr;
    }
};

TEST_P(CreateRoadsFlowTest, APushedPageCreatesWhatItsCardAsked)
{
    const PushedRoad &road = GetParam();
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The Create tab first: the app-wide component holds the plain form.
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem2")));
    tap(QStringLiteral("barItem2"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
    QQuickItem *homeForm = topCreate();

    [[maybe_unused]] auto opened = scope->app->navigator().openScreen(QStringLiteral("createScreen"), road.arguments);
    ASSERT_TRUE(waitUntil([&] { return topCreate() && topCreate() != homeForm; }));
    QQuickItem *summary = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (summary = topPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"))); }))
        << "the road's form loads by itself";
    EXPECT_TRUE(findItem(topCreate(), QStringLiteral("createBack"))) << "a pushed page can be left";
    summary->forceActiveFocus();
    for (const QChar c : QStringLiteral("Pushed"))
        QTest::keyClick(view->window(), c.toLatin1());

    const std::size_t before = site.seed()->issues.size();
    QQuickItem *create = findItem(topCreate(), QStringLiteral("appBarCreate"));
    ASSERT_TRUE(create);
    tap(create);
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issues.size() == before + 1; }));
    const auto posts = site.requestsTo(QStringLiteral("/rest/api/2/issue"));
    ASSERT_FALSE(posts.isEmpty());
    const boost::json::object sent = boost::json::parse(posts.last().body.toStdString()).as_object();
    const boost::json::object &fields = sent.at("fields").as_object();
    EXPECT_EQ(fields.at("summary"), boost::json::value("Pushed")) << road.name;
    const boost::json::object wanted = boost::json::parse(road.fields).as_object();
    for (const auto &[key, value] : wanted)
        EXPECT_EQ(fields.if_contains(key) ? *fields.if_contains(key) : boost::json::value(), value) << road.name << " " << key;
    const QString key = QString::fromStdString(std::string(site.seed()->issues.back().at("key").as_string()));
    if (road.linkedTo) {
        ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/2/issueLink")).isEmpty(); }));
        const auto link = boost::json::parse(site.requestsTo(QStringLiteral("/rest/api/2/issueLink")).last().body.toStdString());
        const QString linked = QString::fromStdString(boost::json::serialize(link));
        EXPECT_TRUE(linked.contains(QLatin1String(road.linkedTo)) && linked.contains(key)) << linked.toStdString();
    } else {
        EXPECT_TRUE(site.requestsTo(QStringLiteral("/rest/api/2/issueLink")).isEmpty()) << road.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CreateRoadsFlowTest,
    testing::Values(
        PushedRoad{"sub-task", {{QStringLiteral("isSubTask"), true}, {QStringLiteral("subTaskProjectId"), QStringLiteral("10000")},
                                {QStringLiteral("subTaskIssueId"), QStringLiteral("10003")},
                                {QStringLiteral("subTaskIssueKey"), QStringLiteral("TRL-3")}},
                   R"({"project":{"key":"TRL"},"issuetype":{"id":"10004"},"parent":{"key":"TRL-3"}})", nullptr},
        PushedRoad{"linked issue", {{QStringLiteral("selectedProjectId"), QStringLiteral("TRL")},
                                    {QStringLiteral("selectedIssueTypeId"), QStringLiteral("Bug")},
                                    {QStringLiteral("linkedIssueKey"), QStringLiteral("TRL-1")}},
                   R"({"project":{"key":"TRL"},"issuetype":{"id":"10002"}})", "TRL-1"},
        PushedRoad{"in a project", {{QStringLiteral("selectedProjectId"), QStringLiteral("OPS")},
                                    {QStringLiteral("selectedIssueTypeId"), QStringLiteral("Task")}},
                   R"({"project":{"key":"OPS"},"issuetype":{"id":"10001"}})", nullptr}),
    [](const testing::TestParamInfo<PushedRoad> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });


// A linked issue's form spread over tabs: the link field none of its tabs lists is shown
// once, on the first tab under the selectors; a listed one stays on its own tab, and a form
// for no linked issue shows no unlisted field.
TEST_F(CreateFlowTest, ALinkedIssuesFormOnTabsShowsAnUnlistedLinkFieldOnceOnTheFirstTab)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem2")));
    // The link field's row on each page of the form on top, once it shows the order's two tabs.
    const auto linkRows = [&](QList<int> &perPage) {
        perPage.clear();
        QQuickItem *top = nullptr;
        for (QQuickItem *page : findItems(view->window()->contentItem(), QStringLiteral("createScreen")))
            top = page->isVisible() ? page : top;
        auto *adapter = top ? top->findChild<CreateScreenAdapter *>() : nullptr;
        if (!adapter || adapter->property("kind").toString() != QLatin1String("CreateScreenLoaded"))
            return false;
        const QVariantList tabs = adapter->tabs();
        if (tabs.size() != 2 || tabs.at(0).toMap().value(QStringLiteral("label")) != QStringLiteral("Field Tab")
            || tabs.at(1).toMap().value(QStringLiteral("label")) != QStringLiteral("More"))
            return false;
        for (const QVariant &entry : adapter->pages()) {
            int count = 0;
            for (QObject *field : qobject_cast<FieldFormView *>(entry.value<QObject *>())->fields())
                count += field->property("fieldId").toString() == QLatin1String("issuelinks") ? 1 : 0;
            perPage << count;
        }
        return perPage.size() == 2;
    };
    struct Case
    {
        const char *name;
        bool listed;
        const char *linkedIssueKey;
        QList<int> perPage;
    };
    const Case cases[] = {
        {"listed on the second tab", true, "TRL-1", {0, 1}},
        {"listed on no tab", false, "TRL-1", {1, 0}},
        {"no linked issue", false, "", {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.listed)
            fake_jira::CreateRoutes::leaveOutOfFieldOrder(site, QStringLiteral("issuelinks"));
        QVariantMap arguments{{QStringLiteral("selectedProjectId"), QStringLiteral("TRL")},
                              {QStringLiteral("selectedIssueTypeId"), QStringLiteral("10002")}};
        if (*c.linkedIssueKey)
            arguments.insert(QStringLiteral("linkedIssueKey"), QLatin1String(c.linkedIssueKey));
        [[maybe_unused]] auto opened = scope->app->navigator().openScreen(QStringLiteral("createScreen"), arguments);
        QList<int> perPage;
        ASSERT_TRUE(waitUntil([&] { return linkRows(perPage); })) << "the form never showed on two tabs";
        EXPECT_EQ(perPage, c.perPage);
        scope->app->navigator().popToRoot();
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    }
}

// On a desktop the create form is a dialog: Escape leaves it and the next opening shows the
// form as it was, the description typed in the form's editor included; another project keeps
// the form; the issue holds what was typed, and "Open issue" then Back leads home.
class CreateDesktopFlowTest : public CreateFlowTest
{
protected:
    CreateDesktopFlowTest() { windowSize = QSize(1280, 800); }

    QString summaryText() const
    {
        QQuickItem *input = fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"));
        return input ? input->property("text").toString() : QString();
    }
};

// The home shell replaced while its create dialog is open: the dialog's end reaches nothing of it.
TEST_F(CreateDesktopFlowTest, AShellGoneWhileItsCreateDialogIsOpenIsLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("railCreate")));
    // The shell's adapter, found through the item tree.
    const std::function<HomeScreenAdapter *(QQuickItem *)> adapterUnder = [&](QQuickItem *item) -> HomeScreenAdapter * {
        if (auto *found = item->findChild<HomeScreenAdapter *>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        for (QQuickItem *child : item->childItems())
            if (HomeScreenAdapter *found = adapterUnder(child))
                return found;
        return nullptr;
    };
    QPointer<HomeScreenAdapter> shell = adapterUnder(view->window()->contentItem());
    ASSERT_TRUE(shell);
    tap(QStringLiteral("railCreate"));
    Navigator &navigator = scope->app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("createHome"); }));
    navigator.replaceRoot(QStringLiteral("projects"));
    ASSERT_TRUE(waitUntil([&] { return shell.isNull(); })) << "the shell went";
    ASSERT_TRUE(navigator.pop());
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("projects"); }));
}

TEST_F(CreateDesktopFlowTest, TheDialogIsLeftAndKeptAndAnotherProjectKeepsTheForm)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm(QStringLiteral("railCreate")));
    Navigator &navigator = scope->app->navigator();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("createHome"));
    EXPECT_TRUE(shownItem(QStringLiteral("createBack"))) << "the dialog has a way out";
    ASSERT_NO_FATAL_FAILURE(typeSummary(QStringLiteral("Kept")));
    QQuickItem *editor = fieldPart(QStringLiteral("description"), QStringLiteral("editorText"));
    ASSERT_TRUE(editor && editor->isVisible()) << "the editor is in the form";
    editor->forceActiveFocus();
    for (const QChar c : QStringLiteral("Steps"))
        QTest::keyClick(view->window(), c.toLatin1());

    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("home"); })) << "Escape leaves the dialog";
    tap(QStringLiteral("railCreate"));
    ASSERT_TRUE(waitUntil([&] { return summaryText() == QStringLiteral("Kept"); })) << "the form is kept";
    // A tap beside the dialog leaves it too, the form kept.
    ASSERT_TRUE(topStillItem(QStringLiteral("createBack")));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(view->window()->width() - 5, view->window()->height() - 5), 1000);
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("home"); })) << "a tap beside leaves the dialog";
    tap(QStringLiteral("railCreate"));
    ASSERT_TRUE(waitUntil([&] { return summaryText() == QStringLiteral("Kept"); })) << "the form is kept";

    // Another project: the same type's form, the values kept by field id.
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("project"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Operations")));
    ASSERT_TRUE(waitUntil([&] {
        return !site.requestsTo(QStringLiteral("/rest/api/2/issue/createmeta/OPS/issuetypes/10001")).isEmpty()
            && summaryText() == QStringLiteral("Kept");
    })) << "the form lives on";

    const std::size_t before = site.seed()->issues.size();
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issues.size() == before + 1; })) << scope->app->toasts().text().toStdString();
    const boost::json::object &fields = site.seed()->issues.back().at("fields").as_object();
    EXPECT_EQ(fields.at("project").at("key"), boost::json::value("OPS"));
    EXPECT_EQ(fields.at("summary"), boost::json::value("Kept"));
    EXPECT_TRUE(QByteArray::fromStdString(boost::json::serialize(fields.at("description"))).contains("Steps"))
        << boost::json::serialize(fields.at("description"));

    // "Open issue" puts the issue in the dialog's place; its Back leads home.
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("issueDetails"); }));
    navigator.pop();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

} // namespace
