#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include "support/view_probes.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/discovery_routes.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

// The discovery project PD on the fake Cloud site at phone and tablet sizes in both modes: a
// failed load with Retry, the load, its ideas, the view picker and an empty search. Each shot
// goes through the shared checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as
// DIR/jpd_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct DiscoveryMode
{
    const char *name;
    bool dark;
    QSize size;
    bool arabic = false;
};

class DiscoveryGallery : public ProjectAppFlowTest, public testing::WithParamInterface<DiscoveryMode>
{
protected:
    DiscoveryGallery()
    {
        useCloud();
        windowSize = GetParam().size;
        project = fake_jira::DiscoveryRoutes::install(site, 12);
        // The test machine has no colour emoji face: the views' emoji stay out of the shots.
        for (auto &set : project->viewsets)
            for (auto &view : set.at("views").as_array())
                view.as_object()["emoji"] = nullptr;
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

    void TearDown() override
    {
        if (GetParam().arabic)
            scope->app->texts().setLanguage(QStringLiteral("en"), false);
        ProjectAppFlowTest::TearDown();
    }

    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        if (GetParam().arabic)
            EXPECT_EQ(testing_support::missingGlyphs(view->window()->contentItem()), QStringList());
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("jpd_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4))
                                            : std::nullopt);
    }

    /// The first idea on screen: a card on a phone, a table cell on a tablet.
    QString firstIdea() const
    {
        return GetParam().size.width() >= 600 ? QStringLiteral("jpdCell_0_0") : QStringLiteral("jpdCard_0");
    }

    QObject *controller(const char *name) const
    {
        QQuickItem *screen = shownItem(QStringLiteral("jpd"));
        return screen ? screen->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }

    /// Whether the popup holding the item stands fully shown (its fade-in over).
    bool popupOpen(const QString &name) const
    {
        for (QQuickItem *item = shownItem(name); item; item = item->parentItem())
            if (item->inherits("QQuickPopupItem"))
                return item->opacity() == 1.0;
        return false;
    }

    /// The sheet of the chip open, once it stands shown with the item.
    void openSheet(const char *chip, const char *item)
    {
        tap(QString::fromLatin1(chip));
        ASSERT_TRUE(waitForItem(QString::fromLatin1(item)));
        ASSERT_TRUE(waitUntil([&] { return popupOpen(QString::fromLatin1(item)); }));
    }

    /// A search of the sheet's controller, shown once its rows follow.
    void search(QObject *sheet, const char *text, const char *list, bool matches)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(sheet, "search", Q_ARG(QString, QString::fromLatin1(text))));
        ASSERT_TRUE(waitUntil([&] { return sheet->property(list).toList().isEmpty() != matches; }));
    }

    void closeSheet(const char *item)
    {
        tap(QStringLiteral("jpdSheetClose"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QString::fromLatin1(item)); }));
    }

    QObject *picker() const
    {
        QQuickItem *screen = shownItem(QStringLiteral("jpd"));
        return screen ? screen->findChild<QObject *>(QStringLiteral("jpdViewPicker")) : nullptr;
    }

    // A view grouped by its Roadmap: the lanes open, the first one closed, and an idea opened.
    void lanesFoldedLaneAndAnOpenedIdea()
    {
        auto &view = project->viewsets.at(0).at("views").at(0).as_object();
        view["verticalGroupBy"] = boost::json::object{{"key", "customfield_10103"}, {"__typename", "PolarisIdeaField"}};
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
        if (GetParam().arabic)
            scope->app->texts().setLanguage(QStringLiteral("ar"), true);
        tap(QStringLiteral("projectRow_others_PD"));
        const bool wide = GetParam().size.width() >= 600;
        const QString heading = wide ? QStringLiteral("jpdCell_0_0") : QStringLiteral("jpdLane_0");
        ASSERT_TRUE(waitForItem(heading));
        ASSERT_NO_FATAL_FAILURE(shoot("lanes"));
        if (wide) {
            // A heading row's other cells take the lane colour; an idea's cells stay clear.
            EXPECT_GT(shownItem(QStringLiteral("jpdCell_0_1"))->property("color").value<QColor>().alpha(), 0);
            EXPECT_EQ(shownItem(QStringLiteral("jpdCell_1_1"))->property("color").value<QColor>().alpha(), 0);
        } else {
            // Captions lead on the reading side: right in Arabic, left otherwise.
            QQuickItem *caption = topShownItem(QStringLiteral("jpdFieldCaption"));
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->property("effectiveHorizontalAlignment").toInt(),
                      int(GetParam().arabic ? Qt::AlignRight : Qt::AlignLeft));
        }
        QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
        ASSERT_TRUE(adapter);
        const int rows = adapter->property("rows").toList().size();
        tap(topStillItem(heading));
        ASSERT_TRUE(waitUntil([&] { return adapter->property("rows").toList().size() < rows; }));
        ASSERT_NO_FATAL_FAILURE(shoot("lane_closed"));

        const QVariantList shown = adapter->property("rows").toList();
        int card = 0;
        while (card < shown.size() && shown.at(card).toMap().value(QStringLiteral("kind")) != QStringLiteral("card"))
            ++card;
        // Outside the fields' own taps: the card's stripe, or the summary's expand button of a row.
        if (wide) {
            // Each cell stands under its column's name, the first column on the reading side.
            const int columns = adapter->property("columns").toList().size();
            for (int column = 0; column < columns; ++column) {
                QQuickItem *name = shownItem(QStringLiteral("jpdColumn_%1").arg(column));
                QQuickItem *cell = shownItem(QStringLiteral("jpdCell_%1_%2").arg(card).arg(column));
                if (!name || !cell)
                    continue;
                const QRectF over = name->mapRectToScene(name->boundingRect());
                const QRectF under = cell->mapRectToScene(cell->boundingRect());
                EXPECT_NEAR(over.left(), under.left(), 1) << "column " << column;
                EXPECT_NEAR(over.right(), under.right(), 1) << "column " << column;
            }
            QQuickItem *first = shownItem(QStringLiteral("jpdColumn_0"));
            QQuickItem *second = shownItem(QStringLiteral("jpdColumn_1"));
            ASSERT_TRUE(first && second);
            EXPECT_EQ(first->mapToScene(QPointF()).x() > second->mapToScene(QPointF()).x(), GetParam().arabic);
            QQuickItem *cell = topStillItem(QStringLiteral("jpdCell_%1_0").arg(card));
            ASSERT_TRUE(cell);
            tap(findItem(cell, QStringLiteral("jpdSummaryExpand")));
        } else {
            QQuickItem *shown = topStillItem(QStringLiteral("jpdCard_%1").arg(card));
            ASSERT_TRUE(shown);
            tap(findItem(shown, QStringLiteral("cardStripe")));
        }
        ASSERT_NO_FATAL_FAILURE(shootDetails("idea_open"));
        ASSERT_NO_FATAL_FAILURE(closeDetails());
    }

    /// Whether the details' panel has slid in all the way.
    bool detailsOpen() const
    {
        QObject *panel = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("ideaDetails"));
        return panel && panel->property("opened").toBool();
    }

    /// The opened idea's details once loaded and standing still.
    void shootDetails(const char *name)
    {
        ASSERT_TRUE(waitUntil([&] { return detailsOpen(); }));
        ASSERT_TRUE(waitForItem(QStringLiteral("ideaDetailsSection")));
        ASSERT_TRUE(topStillItem(closeButton()));
        ASSERT_NO_FATAL_FAILURE(shoot(name, false));
    }

    QString closeButton() const
    {
        return GetParam().size.width() > 600 ? QStringLiteral("ideaDetailsClose") : QStringLiteral("ideaDetailsBack");
    }

    void closeDetails()
    {
        tap(closeButton());
        QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
        ASSERT_TRUE(adapter);
        // Gone from the screen and let go by its component, so that the next tap opens an idea.
        ASSERT_TRUE(waitUntil([&] {
            return !shownItem(QStringLiteral("ideaDetails")) && !adapter->property("details").value<QObject *>();
        }));
    }

    /// Opens the idea's details as a tap on its card does.
    void openIdea(const char *key)
    {
        QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
        ASSERT_TRUE(adapter);
        ASSERT_TRUE(QMetaObject::invokeMethod(adapter, "openIdea", Q_ARG(QString, QString::fromLatin1(key))));
    }

    /// Taps the section and shoots it once its marker shows.
    void shootSection(const char *section, const char *marker, const char *name)
    {
        ASSERT_TRUE(waitUntil([&] { return detailsOpen(); }));
        tap(QStringLiteral("ideaSection_") + QLatin1String(section));
        ASSERT_TRUE(waitForItem(QString::fromLatin1(marker)));
        ASSERT_NO_FATAL_FAILURE(shootDetails(name));
    }

    std::shared_ptr<fake_jira::DiscoveryProject> project;
    QStringList warnings;
};

TEST_P(DiscoveryGallery, FailedLoadingIdeasPickerAndEmpty)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    project->failingOperations << QStringLiteral("jira_polaris_ProjectQuery_reduced");
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdRetry")));
    ASSERT_NO_FATAL_FAILURE(shoot("failed"));

    project->failingOperations.clear();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/polaris/issues/search"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("jpdRetry"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(firstIdea()));
    ASSERT_NO_FATAL_FAILURE(shoot("ideas"));

    tap(QStringLiteral("jpdViewsButton"));
    QObject *sheet = picker();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("picker", false));
    ASSERT_TRUE(QMetaObject::invokeMethod(sheet, "close"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    type(QStringLiteral("jpdSearch"), QStringLiteral("zzz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));
}

// The filter sheet: its field list, then each kind's choices (options, labels, a rating with
// "between", people, statuses, an interval), and the list with the filters chosen.
TEST_P(DiscoveryGallery, FilterSheetFieldsAndEachKindsChoices)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(firstIdea()));
    tap(QStringLiteral("jpdChip_filter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterSheet")));
    QObject *controller = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("filterController"));
    ASSERT_TRUE(controller);
    ASSERT_NO_FATAL_FAILURE(shoot("filter_fields", false));
    const auto show = [&](const char *field, const char *shot, int choose) {
        const QStringList names = [&] {
            QStringList list;
            for (const QVariant &row : controller->property("fields").toList())
                list << row.toMap().value(QStringLiteral("name")).toString();
            return list;
        }();
        ASSERT_TRUE(QMetaObject::invokeMethod(controller, "pickField", Q_ARG(int, int(names.indexOf(QString::fromLatin1(field))))));
        if (choose >= 0)
            ASSERT_TRUE(QMetaObject::invokeMethod(controller, "toggle", Q_ARG(int, choose)));
        ASSERT_TRUE(waitForItem(QStringLiteral("filterDone")));
        ASSERT_NO_FATAL_FAILURE(shoot(shot, false));
        ASSERT_TRUE(QMetaObject::invokeMethod(controller, "done"));
        ASSERT_TRUE(waitForItem(QStringLiteral("filterSheetSearch")));
    };
    ASSERT_NO_FATAL_FAILURE(show("Goals", "filter_boxes", 0));
    ASSERT_NO_FATAL_FAILURE(show("Roadmap", "filter_select", -1));
    ASSERT_NO_FATAL_FAILURE(show("Labels", "filter_labels", -1));
    ASSERT_NO_FATAL_FAILURE(show("Impact", "filter_rating", 4));
    ASSERT_NO_FATAL_FAILURE(show("Assignee", "filter_people", -1));
    ASSERT_NO_FATAL_FAILURE(show("Status", "filter_status", -1));
    ASSERT_NO_FATAL_FAILURE(show("Target window", "filter_interval", 0));
    ASSERT_NO_FATAL_FAILURE(shoot("filter_chosen", false));
}

TEST_P(DiscoveryGallery, LanesFoldedLaneAndAnOpenedIdea)
{
    ASSERT_NO_FATAL_FAILURE(lanesFoldedLaneAndAnOpenedIdea());
}

// The view sheets as their chips open them: sort with the view's sorter, a search that matches
// no field, and cleared; group-by without a field and with the Roadmap chosen; fields with the
// view's fields and a search that matches none.
TEST_P(DiscoveryGallery, SortGroupByAndFieldsSheets)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(firstIdea()));

    ASSERT_NO_FATAL_FAILURE(openSheet("jpdChip_sort", "sorterName_0"));
    ASSERT_NO_FATAL_FAILURE(shoot("sort_chosen", false));
    QObject *sort = controller("sortController");
    ASSERT_TRUE(sort);
    ASSERT_NO_FATAL_FAILURE(search(sort, "zzz", "fields", false));
    ASSERT_NO_FATAL_FAILURE(shoot("sort_unmatched", false));
    ASSERT_NO_FATAL_FAILURE(search(sort, "", "fields", true));
    ASSERT_TRUE(QMetaObject::invokeMethod(sort, "clearAll"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sorterName_0")) && shownItem(QStringLiteral("sortField_0")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("sort_empty", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet("sortSheetSearch"));

    ASSERT_NO_FATAL_FAILURE(openSheet("jpdChip_groupBy", "groupByField_0"));
    ASSERT_NO_FATAL_FAILURE(shoot("group_by_empty", false));
    QObject *groupBy = controller("groupByController");
    ASSERT_TRUE(groupBy);
    int roadmap = 0;
    const QVariantList offered = groupBy->property("fields").toList();
    while (roadmap < offered.size() && offered.at(roadmap).toMap().value(QStringLiteral("name")) != QStringLiteral("Roadmap"))
        ++roadmap;
    ASSERT_LT(roadmap, offered.size());
    ASSERT_TRUE(QMetaObject::invokeMethod(groupBy, "choose", Q_ARG(int, roadmap)));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByChosen")));
    ASSERT_NO_FATAL_FAILURE(shoot("group_by_chosen", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet("groupByChosen"));

    ASSERT_NO_FATAL_FAILURE(openSheet("jpdChip_fields", "fieldsViewRow_0"));
    ASSERT_NO_FATAL_FAILURE(shoot("fields", false));
    QObject *fields = controller("fieldsController");
    ASSERT_TRUE(fields);
    ASSERT_NO_FATAL_FAILURE(search(fields, "zzz", "availableRows", false));
    ASSERT_NO_FATAL_FAILURE(shoot("fields_unmatched", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet("fieldsSheetSearch"));
}

// An idea's details: loading, then its sections with and without what they list (PD-4: no
// comments or insights, a delivery ticket; PD-9: a comment, two insights, no tickets).
TEST_P(DiscoveryGallery, IdeaDetailsLoadingAndEachSection)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(firstIdea()));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/polaris/issues/get"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(openIdea("PD-4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("ideaDetailsLoading")));
    ASSERT_TRUE(topStillItem(closeButton()));
    ASSERT_NO_FATAL_FAILURE(shoot("idea_loading", false));
    hold->release();
    ASSERT_NO_FATAL_FAILURE(shootSection("comments", "ideaCommentsEmpty", "idea_comments_empty"));
    ASSERT_NO_FATAL_FAILURE(shootSection("insights", "ideaInsightsEmpty", "idea_insights_empty"));
    ASSERT_NO_FATAL_FAILURE(shootSection("delivery", "ideaTicket_0", "idea_delivery"));
    ASSERT_NO_FATAL_FAILURE(shootSection("history", "ideaChange_1", "idea_history"));
    ASSERT_NO_FATAL_FAILURE(closeDetails());

    ASSERT_NO_FATAL_FAILURE(openIdea("PD-9"));
    ASSERT_NO_FATAL_FAILURE(shootSection("comments", "ideaComment_0", "idea_comments"));
    ASSERT_NO_FATAL_FAILURE(shootSection("insights", "ideaInsight_1", "idea_insights"));
    ASSERT_NO_FATAL_FAILURE(shootSection("delivery", "ideaDeliveryEmpty", "idea_delivery_empty"));
    ASSERT_NO_FATAL_FAILURE(closeDetails());
}

const auto modes = testing::Values(DiscoveryMode{"phone_light", false, {375, 812}},
                                   DiscoveryMode{"phone_dark", true, {375, 812}},
                                   DiscoveryMode{"tablet_light", false, {820, 1180}},
                                   DiscoveryMode{"tablet_dark", true, {820, 1180}});
const auto modeName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, DiscoveryGallery, modes, modeName);

// Right to left in Arabic: the lanes, folded and with an idea open.
class DiscoveryArabicGallery : public DiscoveryGallery
{
};

TEST_P(DiscoveryArabicGallery, LanesFoldedLaneAndAnOpenedIdea)
{
    ASSERT_NO_FATAL_FAILURE(lanesFoldedLaneAndAnOpenedIdea());
}

INSTANTIATE_TEST_SUITE_P(Arabic, DiscoveryArabicGallery,
                         testing::Values(DiscoveryMode{"phone_arabic", false, {375, 812}, true},
                                         DiscoveryMode{"tablet_arabic_dark", true, {820, 1180}, true}),
                         modeName);

} // namespace
