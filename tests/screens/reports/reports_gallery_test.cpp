// The reports tab signed in to the fake Cloud site at phone, tablet and desktop
// sizes in both modes: the placeholder rows, the tiles with one that does not
// apply, and its reason. Each shot goes through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/reports_<case>_<mode>.png.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

struct ReportsMode
{
    const char *name;
    bool dark;
    QSize size;
};

class ReportsGallery : public ProjectAppFlowTest, public testing::WithParamInterface<ReportsMode>
{
protected:
    ReportsGallery()
    {
        useCloud();
        windowSize = GetParam().size;
    }

    void prepare() override
    {
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("reports_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt);
    }

    QStringList warnings;
};

TEST_P(ReportsGallery, PlaceholdersTilesAndAReason)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/reports"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    scope->app->navigator().push(QStringLiteral("projectReports"),
                                 {{QStringLiteral("project"), QVariantMap{{QStringLiteral("key"), QStringLiteral("TRL")}}},
                                  {QStringLiteral("board"), QVariantMap{{QStringLiteral("id"), 1}}}});
    ASSERT_TRUE(waitForItem(QStringLiteral("reportsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("reportTile_2")));
    ASSERT_NO_FATAL_FAILURE(shoot("tiles"));
    tap(QStringLiteral("reportTile_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("reason", false));
}

const auto modes = testing::Values(ReportsMode{"phone_light", false, {375, 812}}, ReportsMode{"phone_dark", true, {375, 812}},
                                   ReportsMode{"tablet_light", false, {820, 1180}},
                                   ReportsMode{"tablet_dark", true, {820, 1180}},
                                   ReportsMode{"desktop_light", false, {1280, 800}},
                                   ReportsMode{"desktop_dark", true, {1280, 800}});
const auto modeName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, ReportsGallery, modes, modeName);

} // namespace
