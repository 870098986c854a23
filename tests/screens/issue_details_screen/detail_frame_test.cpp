/*
 * Loads the QML rows and field frames of the details views offscreen and checks which parts show
 * for given inputs. Each test calls load with a file and its properties, then reads items of that
 * view by name. There is one view at a time, so a further load replaces the last one and its
 * items. The tests mostly read properties, except where one shows the window to click in it; the
 * last test skips the views and asks the frame's date formatter directly.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "support/await.h"

#include "app/date_time_manager/date_time_manager.h"
#include "screens/issue_details_screen/view/issue_fields/common_ui.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

// The rows and the field frame every detail view draws with, loaded offscreen over the app's
// services: which parts show for which inputs, and the date texts through the app's date manager.
namespace {

class DetailFrameTest : public testing::Test
{
protected:
    // Ties the engine to the app's services before the first view is created on it.
    void SetUp() override { scope.attach(engine); }

    /// Loads one of the module's views with its properties; null when it did not load.
    QQuickItem *load(const char *file, const QVariantMap &properties)
    {
        // Destroys the former view, so item pointers obtained before this call, from load or from
        // part, are no longer valid.
        view.reset();
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/%1").arg(QLatin1String(file))), properties);
        // Doesn't stop the test: after a failed load the cast below gives null, and callers assert
        // on the result before they use it.
        EXPECT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        return qobject_cast<QQuickItem *>(view->root());
    }

    // Needs a view from an earlier load, as the optional is dereferenced directly. Gives null when
    // no item has that name.
    QQuickItem *part(const char *name) const
    {
        return findItem(qobject_cast<QQuickItem *>(view->root()), QLatin1String(name));
    }
    // Treats a part that doesn't exist like a hidden one, so a view may either leave it out or
    // switch it off. isVisible also counts hidden parents, so a part inside a hidden row is not
    // shown.
    bool shown(const char *name) const
    {
        QQuickItem *found = part(name);
        return found && found->isVisible();
    }

    // Members are destroyed in reverse order: the view first, then the engine its items live in,
    // and the app scope last.
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

struct SlaLookCase
{
    const char *icon;
    const char *time;
    const char *goal;
};

TEST_F(DetailFrameTest, AnSlaRowShowsItsCycleIconTimeAndGoal)
{
    // The cross row has no time, and its empty text must reach the item as it is.
    for (const SlaLookCase row : {SlaLookCase{"pause", "2h 10m", "within 4h"}, SlaLookCase{"clock", "-5m", "within 1h"},
                                  SlaLookCase{"cross", "", "within No time added"}, SlaLookCase{"check", "3h", "within 8h"}}) {
        SCOPED_TRACE(row.icon);
        const QVariantMap look{{QStringLiteral("name"), QStringLiteral("Time to resolution")},
                               {QStringLiteral("chipFill"), QStringLiteral("TextFieldBackground")},
                               {QStringLiteral("timeFill"), QStringLiteral("Background")},
                               {QStringLiteral("timeColor"), QStringLiteral("SlaAccepted")},
                               {QStringLiteral("icon"), QLatin1String(row.icon)},
                               {QStringLiteral("iconColor"), QLatin1String(row.icon) == u"pause" ? QStringLiteral("white") : QStringLiteral("SlaAccepted")},
                               {QStringLiteral("time"), QLatin1String(row.time)},
                               {QStringLiteral("goal"), QLatin1String(row.goal)}};
        ASSERT_TRUE(load("common_functions/qml/SlaRow.qml", {{QStringLiteral("look"), look}}));
        // The icon's item name carries the state, as in "slaIcon:pause", so finding it proves
        // which icon was chosen. Fatal, because the next check dereferences the item.
        ASSERT_TRUE(part((std::string("slaIcon:") + row.icon).c_str())) << "the state's icon";
        EXPECT_TRUE(part((std::string("slaIcon:") + row.icon).c_str())->property("valid").toBool()) << "a drawing that renders";
        EXPECT_EQ(part("slaTime")->property("text").toString(), QLatin1String(row.time));
        EXPECT_EQ(part("slaGoal")->property("text").toString(), QLatin1String(row.goal));
        EXPECT_EQ(part("slaName")->property("text").toString(), QStringLiteral("Time to resolution"));
        // The same width for every row, whether the time is "2h 10m" or empty.
        EXPECT_EQ(part("slaChip")->width(), 160);
    }
}

struct ImageRowCase
{
    const char *name;
    QVariantMap properties;
    bool picture;
    bool drawing;
    // The address asked for first, before any retry; empty for rows without a picture.
    QString pictureUrl;
};

TEST_F(DetailFrameTest, AnImageTextRowShowsTheIconItsInputsGive)
{
    // A closed port on this machine: the picture fails at once and nothing leaves it.
    const QString avatar = QStringLiteral("http://127.0.0.1:9/secure/useravatar?size=xsmall&avatarId=10");
    const QString drawing = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path stroke="currentColor" d="M4 4h16"/></svg>)");
    // With the size updated, size=xsmall becomes size=xxxlarge, avatarId=10 stays and format=png
    // is appended; updateUrl set to false leaves the address alone. When a row has both inputs the
    // picture wins and the drawing isn't shown.
    const ImageRowCase cases[] = {
        {"label alone", {}, false, false, {}},
        {"avatar in the large size", {{QStringLiteral("imageUrl"), avatar}}, true, false,
         QStringLiteral("http://127.0.0.1:9/secure/useravatar?size=xxxlarge&avatarId=10&format=png")},
        {"avatar as given", {{QStringLiteral("imageUrl"), avatar}, {QStringLiteral("updateUrl"), false}}, true, false, avatar},
        {"drawing", {{QStringLiteral("svgString"), drawing}}, false, true, {}},
        {"picture before drawing", {{QStringLiteral("imageUrl"), avatar}, {QStringLiteral("svgString"), drawing}}, true, false,
         QStringLiteral("http://127.0.0.1:9/secure/useravatar?size=xxxlarge&avatarId=10&format=png")},
    };
    for (const ImageRowCase &row : cases) {
        SCOPED_TRACE(row.name);
        QVariantMap properties = row.properties;
        properties.insert(QStringLiteral("label"), QStringLiteral("Jane Doe"));
        ASSERT_TRUE(load("common_functions/qml/ImageTextRow.qml", properties));
        EXPECT_EQ(shown("rowPicture"), row.picture);
        EXPECT_EQ(shown("rowDrawing"), row.drawing);
        if (row.picture) {
            QQuickItem *picture = part("rowPicture");
            // Has to come before the waits below: once the picture has failed, its address goes
            // back to the given one and the enlarged form is gone.
            EXPECT_EQ(picture->property("url").toString(), row.pictureUrl);
            EXPECT_TRUE(picture->property("round").toBool()) << "row pictures are round";
            // A picture that fails is asked again at the address as given.
            EXPECT_TRUE(testing_support::waitUntil([&] { return picture->property("failed").toBool(); }));
            // For the row with updateUrl off this holds from the start, since its first address is
            // already the given one.
            EXPECT_TRUE(testing_support::waitUntil([&] { return picture->property("url").toString() == avatar; }))
                << picture->property("url").toString().toStdString();
        }
        EXPECT_EQ(part("rowLabel")->property("text").toString(), QStringLiteral("Jane Doe"));
        EXPECT_EQ(part("rowLabel")->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        // Left to right: the icon at the row's start, the gap of 8 between it and the label.
        if (row.picture || row.drawing) {
            QQuickItem *icon = part(row.picture ? "rowPicture" : "rowDrawing");
            EXPECT_EQ(icon->x(), 0);
            // Where the icon ends is worked out from its x and width, so the gap is checked
            // whatever size the icon has.
            EXPECT_EQ(part("rowLabel")->x() - (icon->x() + icon->width()), 8);
        }
        // A drawing without a colour of its own keeps its own strokes.
        if (row.drawing)
            EXPECT_EQ(part("rowDrawing")->property("svg").toString(), drawing);
    }
}

TEST_F(DetailFrameTest, AnImageTextRowsLabelTakesTapsOnlyWhenClickable)
{
    for (const bool clickable : {false, true}) {
        QQuickItem *row = load("common_functions/qml/ImageTextRow.qml",
                               {{QStringLiteral("label"), QStringLiteral("Open")}, {QStringLiteral("clickable"), clickable}});
        ASSERT_TRUE(row);
        // The window has to be shown, since the click below is delivered through it.
        ASSERT_TRUE(view->show());
        // The string form of the signal is needed because the row's type is defined in QML and has
        // no C++ class to name.
        QSignalSpy clicked(row, SIGNAL(clicked()));
        QQuickItem *label = part("rowLabel");
        // mouseClick expects window coordinates, so the label's middle is mapped from its own
        // coordinates to the scene's.
        const QPoint centre = label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint();
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre);
        // The click lands on the same spot in both rounds, so only the clickable flag can account
        // for the difference.
        EXPECT_EQ(clicked.size(), clickable ? 1 : 0) << clickable;
    }
}

TEST_F(DetailFrameTest, ASectionWithoutATitleShowsOnlyItsContent)
{
    // The untitled round passes an empty string instead of leaving the property out, so it is
    // emptiness that hides the title.
    for (const QString &title : {QString(), QStringLiteral("Request participants")}) {
        ASSERT_TRUE(load("common_functions/qml/SingleDetailsRow.qml", {{QStringLiteral("title"), title}}));
        EXPECT_EQ(shown("sectionTitle"), !title.isEmpty()) << title.toStdString();
    }
}

struct HeaderCase
{
    const char *name;
    bool isIssueList;
    bool loading;
    QString title;
    bool spinner;
    bool action;
};

TEST_F(DetailFrameTest, AHeaderShowsTheSpinnerOrTheActionAndOnACardOnlyTheName)
{
    // In the details exactly one of spinner and action shows, and loading decides which. On a card
    // neither shows, loading or not, and ": " is added to the name because the value follows it.
    const HeaderCase cases[] = {
        {"details", false, false, QStringLiteral("Watchers"), false, true},
        {"details while the field updates", false, true, QStringLiteral("Watchers"), true, false},
        {"card", true, false, QStringLiteral("Watchers: "), false, false},
        {"card while the field updates", true, true, QStringLiteral("Watchers: "), false, false},
    };
    for (const HeaderCase &row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(load("view/issue_fields/qml/FieldHeader.qml",
                         {{QStringLiteral("title"), QStringLiteral("Watchers")}, {QStringLiteral("actionText"), QStringLiteral("Add Watchers")},
                          {QStringLiteral("isIssueList"), row.isIssueList}, {QStringLiteral("loading"), row.loading}}));
        EXPECT_EQ(part("fieldTitle")->property("text").toString(), row.title);
        EXPECT_EQ(shown("fieldProgress"), row.spinner);
        EXPECT_EQ(shown("fieldAction"), row.action);
    }
    // Loaded without a title at all: the separator is still added, so the text is ": " alone.
    ASSERT_TRUE(load("view/issue_fields/qml/FieldHeader.qml", {{QStringLiteral("isIssueList"), true}}));
    EXPECT_EQ(part("fieldTitle")->property("text").toString(), QStringLiteral(": ")) << "a field without a name";
}

TEST_F(DetailFrameTest, ABodyIsCutAfterTwoLinesOnlyOnACard)
{
    // Line breaks make the four lines. The width set below is enough for each short word, so
    // wrapping adds none and the uncut body counts exactly 4.
    const QString text = QStringLiteral("one\ntwo\nthree\nfour");
    for (const bool card : {true, false}) {
        QQuickItem *body = load("view/issue_fields/qml/FieldBody.qml", {{QStringLiteral("text"), text}, {QStringLiteral("isIssueList"), card}});
        ASSERT_TRUE(body);
        body->setWidth(300);
        EXPECT_EQ(body->property("lineCount").toInt(), card ? 2 : 4) << card;
        // Being cut is checked apart from the line count, as a body of just two lines would also
        // count 2.
        EXPECT_EQ(body->property("truncated").toBool(), card) << card;
    }
}

TEST_F(DetailFrameTest, ADateChipOnACardIsItsTextAlone)
{
    for (const bool card : {true, false}) {
        ASSERT_TRUE(load("view/issue_fields/qml/DateChip.qml", {{QStringLiteral("text"), QStringLiteral("12/3/26")}, {QStringLiteral("isIssueList"), card}}));
        EXPECT_EQ(part("dateChipText")->property("text").toString(), QStringLiteral("12/3/26"));
        // The text is the same in both forms; only the calendar part depends on where the chip is
        // drawn.
        EXPECT_EQ(shown("dateChipCalendar"), !card) << card;
    }
}

TEST_F(DetailFrameTest, DatesReadRelativeOnlyWhenAskedAndRecent)
{
    // This is the app's own manager, not a local one: the formatter created below gets its zone,
    // language and clock from it, so it is set up first.
    DateTimeManager &dates = scope.app->dateTimeManager();
    dates.configure(QStringLiteral("UTC"), QStringLiteral("en_US"));
    const QDateTime now(QDate(2026, 3, 12), QTime(12, 0), QTimeZone::utc());
    dates.setClock([now] { return now; });
    // The frame's own formatter, as the app's services make it.
    const std::unique_ptr<CommonUi> ui(CommonUi::create(&engine, &engine));
    ASSERT_TRUE(ui);
    const QString hourAgo = QStringLiteral("2026-03-12T11:00:00.000+0000");
    // The first argument asks for relative text and the last for the time beside the day. 11:00
    // against a clock fixed at 12:00 is one hour.
    EXPECT_EQ(ui->formatDate(true, hourAgo, true), QStringLiteral("about an hour ago"));
    // Expects the manager's own formatting instead of a literal, so the check is that the frame
    // passes its inputs on, whatever the language's date pattern.
    EXPECT_EQ(ui->formatDate(false, hourAgo, true), dates.formatCommonDate(false, true, false, hourAgo));
    EXPECT_NE(ui->formatDate(false, hourAgo, true), ui->formatDate(false, hourAgo, false)) << "a date-time shows its time";
    const QString weekAgo = QStringLiteral("2026-03-05T11:00:00.000+0000");
    // Seven days and one hour before the fixed clock, asking for relative text makes no
    // difference.
    EXPECT_EQ(ui->formatDate(true, weekAgo), ui->formatDate(false, weekAgo)) << "older moments read as dates";
}

} // namespace
