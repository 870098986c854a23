#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/create_routes.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "app/app_form_hosts.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// The create screen in the signed-in app on the fake Data Center site at phone and tablet
// sizes, light and dark: loading, a failed start, a form on one page and one in tabs, the
// required alert, the success dialog and a file whose upload failed, each without QML
// warnings and, where no dialog covers it, on the theme's page. With TRELLIQ_SCREENSHOTS=DIR
// each is also saved as DIR/create_<case>_<mode>.png.
namespace {


using testing_support::waitUntil;

struct CreateMode
{
    const char *name;
    bool dark;
    QSize size;
};

class CreateGallery : public AppFlowTest, public testing::WithParamInterface<CreateMode>
{
protected:
    CreateGallery() { windowSize = GetParam().size; }

    void SetUp() override
    {
        AppFlowTest::SetUp();
        if (HasFatalFailure())
            return;
        fake_jira::CreateRoutes::install(site);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        ASSERT_NO_FATAL_FAILURE(signIn());
        // The home list is in (a phone shows the bottom bar under it, a tablet the side rail).
        ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        // What the sign-in road printed is not these screens' to answer for.
        warnings.clear();
    }

    /// Opens the create screen of an issue type of TRL as its openers do (the project by its key).
    void open(const char *issueTypeId, const QVariantList &attachments = {})
    {
        auto task = [](Navigator &navigator, QVariantMap arguments) -> QCoro::Task<> {
            co_await navigator.openScreen(QStringLiteral("createScreen"), arguments);
        };
        QVariantMap arguments{{QStringLiteral("selectedProjectId"), QStringLiteral("TRL")},
                              {QStringLiteral("selectedIssueTypeId"), QString::fromLatin1(issueTypeId)}};
        if (!attachments.isEmpty())
            arguments.insert(QStringLiteral("attachments"), attachments);
        opened.push_back(task(scope->app->navigator(), arguments));
    }

    QQuickItem *fieldPart(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }

    bool shows(const QString &name) const
    {
        QQuickItem *found = shownItem(name);
        return found && found->isVisible();
    }

    void typeSummary(const QString &text)
    {
        QQuickItem *summary = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (summary = fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"))); }));
        summary->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
    }

    /// Grabs the window once a frame shows the state's own item, checks the page and saves it.
    void shoot(const char *name, const QString &stateItem, bool overPage = true)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(waitUntil([&] { return shows(stateItem); })) << stateItem.toStdString();
        const QString screenName = QStringLiteral("createScreen");
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("create_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // Inside the screen's own bottom left corner (a tablet shows it as a dialog), unless a
        // dialog's backdrop darkens it.
        std::optional<QPoint> corner;
        if (overPage) {
            QQuickItem *screen = shownItem(screenName);
            ASSERT_TRUE(screen) << screenName.toStdString();
            corner = screen->mapToScene(QPointF(4, screen->height() - 4)).toPoint();
        }
        testing_support::checkShot(window, file, GetParam().dark, warnings, corner);
    }

    QStringList warnings;
    std::vector<QCoro::Task<>> opened;
};

TEST_P(CreateGallery, LoadingFailedStartOnePageTabsAndTheDialogs)
{
    const QString serverInfo = QStringLiteral("/rest/api/2/serverInfo");
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", serverInfo,
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, QStringLiteral("Down"))).heldBy(hold).times(1));
    open("10001");
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("loading", QStringLiteral("createLoading")));
    hold->release();
    ASSERT_NO_FATAL_FAILURE(shoot("error", QStringLiteral("createRetry")));
    tap(QStringLiteral("createRetry"));
    ASSERT_NO_FATAL_FAILURE(shoot("one_page", QStringLiteral("field_summary")));
    // A tablet shows the screen as a dialog as tall as the window allows, not as tall as its bar.
    QQuickItem *screen = shownItem(QStringLiteral("createScreen"));
    ASSERT_TRUE(screen);
    EXPECT_GT(screen->height(), view->window()->height() * 0.8);

    Dialogs &dialogs = scope->app->dialogs();
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Field : Summary is required"));
    ASSERT_NO_FATAL_FAILURE(shoot("required_alert", QStringLiteral("field_summary"), false));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    ASSERT_TRUE(waitForDialogGone());

    ASSERT_NO_FATAL_FAILURE(typeSummary(QStringLiteral("Printer on fire")));
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("success_dialog", QStringLiteral("field_summary"), false));
    dialogs.cancel();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    ASSERT_TRUE(waitForDialogGone());

    // The way back resets the form, so the next opening starts its own; it is the app's arrow.
    QQuickItem *back = shownItem(QStringLiteral("createBack"));
    ASSERT_TRUE(back);
    auto *arrow = back->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->property("name").toString(), QStringLiteral("back"));
    EXPECT_TRUE(back->property("text").toString().isEmpty());
    tap(QStringLiteral("createBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    open("10002");
    ASSERT_NO_FATAL_FAILURE(shoot("tabs", QStringLiteral("appBarTabs")));
}

TEST_P(CreateGallery, AFailedUploadOffersToRetry)
{
    QTemporaryDir folder;
    QList<PickedAttachment> files;
    for (const char *name : {"first.txt", "second.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("attached");
        files << PickedAttachment{file.fileName(), QString(), QStringLiteral("txt"), {}, QLatin1String(name), 8,
                                  false, false, int(files.size()) + 1};
    }
    open("10001");
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("field_attachment")); }));
    // What the attachment field does with the files its sheet handed back.
    // The pushed page's own component, as the field views reach it.
    FormHost &bloc = scope->app->formHosts();
    const FieldModels fields = bloc.formModels(ScreensEnum::CreateScreen);
    const auto at = std::find_if(fields.begin(), fields.end(), [](const FieldModelPtr &field) {
        return field->fieldId == QLatin1String("attachment");
    });
    ASSERT_NE(at, fields.end());
    auto attachment = std::dynamic_pointer_cast<AttachmentFieldModel>(*at);
    ASSERT_TRUE(attachment);
    attachment->entries = files;
    bloc.fieldUpdated(ScreensEnum::CreateScreen, int(at - fields.begin()), attachment);

    const QString uploads = QStringLiteral("/rest/api/{version}/issue/{key}/attachments");
    site.addFault("POST", uploads, fake_jira::Fault::normal().times(1));
    site.addFault("POST", uploads, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("disk full"))).times(1));
    ASSERT_NO_FATAL_FAILURE(typeSummary(QStringLiteral("With two files")));
    tap(QStringLiteral("appBarCreate"));
    ASSERT_NO_FATAL_FAILURE(shoot("failed_upload", QStringLiteral("attachmentRetry")));
}

INSTANTIATE_TEST_SUITE_P(Modes, CreateGallery,
                         testing::Values(CreateMode{"phone_light", false, {375, 812}},
                                         CreateMode{"phone_dark", true, {375, 812}},
                                         CreateMode{"tablet_light", false, {820, 1180}},
                                         CreateMode{"tablet_dark", true, {820, 1180}},
                                         CreateMode{"desktop_light", false, {1280, 800}},
                                         CreateMode{"desktop_dark", true, {1280, 800}}),
                         [](const testing::TestParamInfo<CreateMode> &info) { return std::string(info.param.name); });

} // namespace
