#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_row.h"
#include "support/await.h"
#include "support/picture_site.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace model;
using testing_support::waitUntil;

namespace {

JiraField field(const char *id, const char *type, JiraField::Value value)
{
    JiraField made;
    made.fieldId = QString::fromLatin1(id);
    made.type = QString::fromLatin1(type);
    made.value = std::move(value);
    return made;
}

// Rows of the issue table drawn by one item each, in a shown window, their pictures from the
// fake site with its avatar's answer held until a test lets it go.
class CloudIssueTableRowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.start(engine));
        site = pictures.site.get();
        colors = ThemeColors::of(pictures.theme.manager);
        for (const char *id : {"summary", "status", "labels", "assignee", "issuekey"})
            columns << JiraProjectField::withId(QString::fromLatin1(id));
        model.show({issue(1, "First", "/avatar"), issue(2, "Second", "/other")}, columns, std::nullopt);
        window.resize(800, 200);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    }

    /// An issue with a summary, a status of the second category, three labels, an assignee
    /// whose picture is at `avatar` on the site, and a key.
    JiraIssue issue(int n, const char *summary, const char *avatar) const
    {
        JiraIssue made;
        made.id = QString::number(n);
        Status status;
        status.name = QStringLiteral("In Progress");
        status.statusCategory = StatusCategory();
        status.statusCategory->id = 4;
        JiraUser user;
        user.displayName = QStringLiteral("Ann");
        user.picture = site->url(QString::fromLatin1(avatar)).toString();
        made.fields = {field("summary", "summary", QString::fromLatin1(summary)),
                       field("status", "status", status),
                       field("labels", "labels", QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}),
                       field("assignee", "assignee", user),
                       field("issuekey", "issuekey", QStringLiteral("BP-%1").arg(n))};
        return made;
    }

    /// A row item of the model's row `row` at `y` in the window.
    std::unique_ptr<CloudIssueTableRow> show(int row, qreal y = 0)
    {
        auto item = std::make_unique<CloudIssueTableRow>();
        QQmlEngine::setContextForObject(item.get(), engine.rootContext());
        item->setParentItem(window.contentItem());
        item->setPosition({0, y});
        item->setSize({750, 40});
        QFont font;
        font.setPixelSize(14);
        item->setFont(font);
        item->setColors(colors);
        item->setRows(&model);
        item->setRow(row);
        return item;
    }

    QVariantMap part(const CloudIssueTableRow &row, int column, int index) const
    {
        return row.parts(column).value(index).toMap();
    }

    /// The colour of the shot at a point of the row.
    QColor shown(const CloudIssueTableRow &row, QPointF at)
    {
        return window.grabWindow().pixelColor(row.mapToScene(at).toPoint());
    }

    QColor named(const QString &key) const
    {
        const int index = ThemeColors::staticMetaObject.indexOfProperty(key.toLatin1().constData());
        return ThemeColors::staticMetaObject.property(index).readOnGadget(&colors).value<QColor>();
    }

    testing_support::PictureSite pictures;
    fake_jira::FakeJira *site = nullptr;
    std::shared_ptr<fake_jira::AnswerHold> hold = pictures.hold;
    QQmlEngine engine;
    QQuickWindow window;
    ThemeColors colors;
    QList<JiraProjectField> columns;
    CloudIssueTableModel model;
};

TEST_F(CloudIssueTableRowTest, DrawsItsOutlineTextBadgeAndChipsInTheThemesColours)
{
    hold->release();
    auto row = show(1);
    ASSERT_TRUE(waitUntil([&] { return part(*row, 3, 0).value("ready").toBool(); }));
    // The outline, one pixel inside each edge; the row's inside is the window's.
    const QColor border = colors.TableBorder;
    EXPECT_EQ(shown(*row, {0, 20}), border);
    EXPECT_EQ(shown(*row, {749, 20}), border);
    EXPECT_EQ(shown(*row, {375, 0}), border);
    EXPECT_EQ(shown(*row, {375, 39}), border);
    EXPECT_EQ(shown(*row, {3, 3}), QColor(Qt::white));

    const QRectF badge = part(*row, 1, 0).value("box").toRectF();
    const CellView status = model.cellViews(1).at(1);
    EXPECT_EQ(shown(*row, {badge.left() + 3, badge.center().y()}), named(status.statusBackground()));
    EXPECT_EQ(part(*row, 1, 0).value("color").value<QColor>(), named(status.statusForeground()));
    EXPECT_EQ(part(*row, 0, 0).value("color").value<QColor>(), colors.PrimaryText);
    const QRectF chip = part(*row, 2, 0).value("box").toRectF();
    const QRectF more = part(*row, 2, 1).value("box").toRectF();
    EXPECT_EQ(part(*row, 2, 1).value("text"), QStringLiteral("+2"));
    EXPECT_EQ(shown(*row, {chip.left() + 2, chip.center().y()}), colors.SelectedChip);
    EXPECT_EQ(shown(*row, {more.left() + 2, more.center().y()}), colors.UnselectedChip);
    // The assignee's picture in its circle: its colour in the middle, not at the corner.
    const QRectF picture = part(*row, 3, 0).value("box").toRectF();
    EXPECT_EQ(shown(*row, picture.center()), QColor(Qt::red));
    EXPECT_EQ(shown(*row, picture.topLeft() + QPointF(1, 1)), QColor(Qt::white));

    // Every text is drawn, in its colour, where the checks of the shots read it.
    const QVariantList texts = row->drawnTexts();
    QStringList read;
    for (const QVariant &text : texts)
        read << text.toMap().value("text").toString();
    EXPECT_EQ(read, (QStringList{QStringLiteral("Second"), QStringLiteral("In Progress"), QStringLiteral("one"),
                                 QStringLiteral("+2"), QStringLiteral("Ann"), QStringLiteral("BP-2")}));
    const QRectF summary = texts.at(0).toMap().value("box").toRectF();
    bool inked = false;
    const QImage shot = window.grabWindow();
    for (int x = int(summary.left()); x < int(summary.right()) && !inked; ++x)
        for (int y = int(summary.top()); y < int(summary.bottom()) && !inked; ++y)
            inked = shot.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked) << "the summary is drawn";
    EXPECT_EQ(texts.at(1).toMap().value("bold"), true);
    EXPECT_EQ(texts.at(1).toMap().value("pixelSize"), 12);
}

// Three labels: the first in a box 100 wide, "+2" 6 after the box. Right to left the boxes
// start at the cell's right edge and the label's chip stands at the left of its box; each is
// painted where the row says it stands.
TEST_F(CloudIssueTableRowTest, ChipsArePaintedInTheirBoxesBothWays)
{
    hold->release();
    auto row = show(0);
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        row->setMirrored(mirrored);
        const QRectF cell = row->cellRect(2);
        const QRectF chip = part(*row, 2, 0).value("box").toRectF();
        const QRectF more = part(*row, 2, 1).value("box").toRectF();
        ASSERT_EQ(part(*row, 2, 1).value("text"), QStringLiteral("+2"));
        const qreal box = mirrored ? cell.right() - 100 : cell.left();
        EXPECT_EQ(chip.left(), box);
        EXPECT_LT(chip.width(), 100);
        EXPECT_EQ(mirrored ? more.right() : more.left(), mirrored ? cell.right() - 106 : cell.left() + 106);
        EXPECT_TRUE(waitUntil([&] { return shown(*row, {chip.left() + 2, chip.center().y()}) == colors.SelectedChip; }));
        EXPECT_EQ(shown(*row, {more.left() + 2, more.center().y()}), colors.UnselectedChip);
        // The box's far end and the gap after it are the row's own.
        for (const qreal x : {mirrored ? cell.right() - 3 : cell.left() + 97, mirrored ? cell.right() - 103 : cell.left() + 103})
            EXPECT_EQ(shown(*row, {x, chip.center().y()}), QColor(Qt::white)) << x;
    }
}

TEST_F(CloudIssueTableRowTest, APictureComesAfterTheFrameAndOneTheLoaderHoldsShowsAtOnce)
{
    auto row = show(0);
    EXPECT_FALSE(part(*row, 3, 0).value("ready").toBool());
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The loader's stand-in while it comes: not the picture.
    const QRectF picture = part(*row, 3, 0).value("box").toRectF();
    EXPECT_NE(shown(*row, picture.center()), QColor(Qt::blue));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return part(*row, 3, 0).value("ready").toBool(); }));
    EXPECT_TRUE(waitUntil([&] { return shown(*row, picture.center()) == QColor(Qt::blue); }));

    auto again = show(0, 50);
    EXPECT_TRUE(part(*again, 3, 0).value("ready").toBool()) << "held by the loader: no stand-in";
    EXPECT_EQ(site->requestsTo(QStringLiteral("/avatar")).size(), 1);
}

// A reused row given another issue while its old picture is on its way draws the new one's.
TEST_F(CloudIssueTableRowTest, ARowGivenAnotherIssueDropsTheLateAnswerOfTheOldOne)
{
    auto row = show(0);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    row->setRow(1);
    EXPECT_EQ(part(*row, 0, 0).value("text"), QStringLiteral("Second"));
    ASSERT_TRUE(waitUntil([&] { return part(*row, 3, 0).value("ready").toBool(); }));
    const QRectF picture = part(*row, 3, 0).value("box").toRectF();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return site->requestsTo(QStringLiteral("/avatar")).size() == 1; }));
    auto old = show(0, 50);
    ASSERT_TRUE(waitUntil([&] { return part(*old, 3, 0).value("ready").toBool(); }));
    EXPECT_EQ(shown(*row, picture.center()), QColor(Qt::red));
}

TEST_F(CloudIssueTableRowTest, ATapOnACellThatOpensSomethingTellsItsColumnAndField)
{
    hold->release();
    // Beneath the row, what takes the presses the row leaves.
    QQuickItem under(window.contentItem());
    under.setSize({800, 200});
    under.setZ(-1);
    under.setAcceptedMouseButtons(Qt::LeftButton);
    struct Presses : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } presses;
    under.installEventFilter(&presses);
    auto row = show(0);
    QSignalSpy tapped(row.get(), &CloudIssueTableRow::tapped);
    const auto at = [&](int column) { return row->mapToScene(row->cellRect(column).center()).toPoint(); };

    QTest::mouseClick(&window, Qt::LeftButton, {}, at(0));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(1));
    ASSERT_EQ(tapped.size(), 2);
    EXPECT_EQ(tapped.at(0), (QVariantList{0, QStringLiteral("summary")}));
    EXPECT_EQ(tapped.at(1), (QVariantList{1, QStringLiteral("status")}));
    EXPECT_EQ(presses.count, 0) << "the row took both";

    // The key opens nothing, nor the gap between two cells: the presses go on beneath.
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(4), 300);
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene({150, 20}).toPoint(), 300);
    EXPECT_EQ(tapped.size(), 2);
    EXPECT_EQ(presses.count, 2);
    // A press on the summary let go over the status is no tap.
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0), 300);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(1));
    EXPECT_EQ(tapped.size(), 2);
}

TEST_F(CloudIssueTableRowTest, ARowFollowsItsIssuesChangesAndNotItsBusyFlag)
{
    hold->release();
    auto row = show(0);
    QSignalSpy laidOut(row.get(), &CloudIssueTableRow::laidOut);
    const JiraIssue first = issue(1, "First", "/avatar");
    model.show({first, issue(2, "Second", "/other")}, columns, first);
    EXPECT_EQ(laidOut.size(), 0) << "the busy flag draws nothing here";
    model.show({issue(1, "Renamed", "/avatar"), issue(2, "Second", "/other")}, columns, first);
    EXPECT_EQ(laidOut.size(), 1);
    EXPECT_EQ(part(*row, 0, 0).value("text"), QStringLiteral("Renamed"));
    model.show({issue(1, "Renamed", "/avatar"), issue(2, "Moved on", "/other")}, columns, first);
    EXPECT_EQ(laidOut.size(), 1) << "another row's change";
}

} // namespace
