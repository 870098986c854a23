/*
 * Measures the chips a CloudIssueCard really lays out: how many, in boxes of what width, on which
 * side, and with what count on the last one. SetUp fills a table model with one issue, creates the
 * card from inline QML and shows it in a window. The test then sets the width of the field's value
 * area and walks the chips by their object names. TearDown destroys the card and fails the test if
 * the engine gave any warning.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_list_adapter.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"
#include "support/await.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace model;
using testing_support::waitUntil;

namespace {

const QString custom = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:");

// The id doubles as the name. It also ends the cell's object name, which is how a case finds its
// cell.
JiraField field(const QString &id, const QString &type, JiraField::Value value = {})
{
    JiraField made;
    made.fieldId = id;
    made.name = id;
    made.type = type;
    made.value = std::move(value);
    return made;
}

// Counts from 1: values("l", 3) gives l1, l2, l3. The same call makes a field's values and the
// expected chips, since a card shows its values from the first on. The texts are short so that a
// chip stays narrower than its box.
QStringList values(const char *prefix, int count)
{
    QStringList made;
    for (int n = 1; n <= count; ++n)
        made << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return made;
}

// One card's row of chips: its field among the issue's fields, where the card stands, the
// width of its value area and the direction; then the chips it shows, their boxes' width, the
// count on the last chip and whether each chip keeps to the right of its box.
struct ChipCase
{
    // Used unchanged as the test's name, so letters and digits only.
    const char *what;
    QList<JiraField> fields;
    // Must be the id of one of the fields above that the card shows; otherwise no cell is found
    // and the test stops at giveValueArea.
    QString fieldId;
    bool inGroup;
    qreal valueWidth;
    bool rightToLeft;
    QStringList shown;
    qreal slot;
    // Empty when the count chip must be hidden.
    QString more;
    bool atRight;

    friend void PrintTo(const ChipCase &c, std::ostream *out) { *out << c.what; }
};

const JiraField summary = field(QStringLiteral("summary"), QStringLiteral("summary"), QStringLiteral("Plan"));
// Hidden on a card, yet it still counts as the issue's first field: options after it get slots of
// 80, not the 105 of a first field.
const JiraField rank = field(QStringLiteral("rank"), QStringLiteral("com.pyxis.greenhopper.jira:gh-lexo-rank"));
const JiraField tenLabels = field(QStringLiteral("labels"), QStringLiteral("labels"), values("l", 10));
const JiraField oneLabel = field(QStringLiteral("labels"), QStringLiteral("labels"), values("l", 1));
const JiraField threeTags = field(QStringLiteral("tags"), custom + QStringLiteral("labels"), values("t", 3));
const JiraField sixOptions = field(QStringLiteral("options"), custom + QStringLiteral("multicheckboxes"), values("o", 6));

// A phone card made offscreen from an issue of these fields, in a window of its own, over the
// list's real adapter and rows.
class CloudIssueCardChips : public testing::TestWithParam<ChipCase>
{
protected:
    void SetUp() override
    {
        // A function-local static runs its initialiser once, so the renderer is chosen in the
        // first case and not again.
        static const bool software = [] {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(software);
        // Connected before anything is loaded, so warnings given while the card is created are
        // kept too.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        scope.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        JiraIssue issue;
        issue.id = QStringLiteral("n1");
        issue.fields = GetParam().fields;
        // The only column is the summary, yet labels and options are drawn: the card takes its
        // fields from the issue through FieldsRole, not from the columns.
        rows.show({issue}, {JiraProjectField::withId("summary")}, std::nullopt);

        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
import Trelliq.CloudIssueListProjectViewMode
Item {
    id: host
    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows
    required property var cardFields
    property bool inGroup
    property bool mirrored
    property real cardWidth: 400
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    CloudIssueCard {
        objectName: "card"
        width: host.cardWidth
        list: host.list
        rows: host.rows
        row: 0
        cardFields: host.cardFields
        inGroup: host.inGroup
    }
})",
                          QUrl(QStringLiteral("qrc:/cloud_issue_card_host.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // QML demands the host's required properties at creation, so they are passed as initial
        // values. The card's fields are read from the model once, here, and are not bound to it.
        host.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{"list", QVariant::fromValue(&adapter)},
             {"rows", QVariant::fromValue(&rows)},
             {"cardFields", rows.data(rows.index(0, 0), CloudIssueTableModel::FieldsRole)},
             {"inGroup", GetParam().inGroup},
             {"mirrored", GetParam().rightToLeft}})));
        ASSERT_TRUE(host) << component.errorString().toStdString();
        window.resize(800, 400);
        // The parent item only places the card in the window's scene; the unique_ptr still owns
        // it.
        host->setParentItem(window.contentItem());
        host->setSize(window.size());
        window.show();
        // giveValueArea waits for a swapped frame, which needs an exposed window.
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    }

    void TearDown() override
    {
        // The card goes first so that warnings from its destruction are counted. Left to the
        // fixture's destructor it would outlive the warnings list, which is declared after it and
        // which the engine's handler writes to.
        host.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    QQuickItem *cell() const
    {
        return findItem(host.get(), QStringLiteral("cloudIssueCardCell_0_") + GetParam().fieldId);
    }

    /// Widens or narrows the card until its value area is `width` wide; laid out.
    bool giveValueArea(qreal width)
    {
        QQuickItem *value = cell();
        if (!value)
            return false;
        // Widening the card must widen the value area by as much: with a card of 400 and an area
        // of 250, asking for 300 makes the card 450. The comparison below fails if the layout does
        // not follow.
        host->setProperty("cardWidth", host->property("cardWidth").toReal() + width - value->width());
        // The spy exists before the update is requested, so the frame cannot slip by unseen.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        return qFuzzyCompare(value->width(), width) && waitUntil([&] { return !frames.isEmpty(); });
    }

    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    CloudIssueListAdapter adapter;
    CloudIssueTableModel rows;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> host;
    QStringList warnings;
};

TEST_P(CloudIssueCardChips, ShowAsManyAsTheValueAreaHoldsThenTheCount)
{
    const ChipCase &c = GetParam();
    ASSERT_TRUE(giveValueArea(c.valueWidth));
    QStringList shown;
    // Stops at the first chip that is missing or hidden, so only an unbroken run from chip 0
    // counts as shown.
    for (int index = 0;; ++index) {
        QQuickItem *chip = findItem(cell(), QStringLiteral("cellChip_%1").arg(index));
        if (!chip || !chip->isVisible())
            break;
        QQuickItem *box = chip->parentItem();
        shown << chip->childItems().value(0)->property("text").toString();
        EXPECT_EQ(box->width(), c.slot) << index;
        // With no spare room in the box, left and right would be the same place and the next check
        // would prove nothing.
        ASSERT_LT(chip->width(), box->width()) << "a short value's chip is narrower than its box";
        // A chip 30 wide in a box of 80 stands at 50 when kept to the right and at 0 otherwise.
        EXPECT_EQ(chip->x(), c.atRight ? box->width() - chip->width() : 0) << index;
    }
    EXPECT_EQ(shown, c.shown);
    QQuickItem *more = findItem(cell(), QStringLiteral("cellMoreChip"));
    // The count chip must exist even when there is nothing to count; only its visibility tells.
    ASSERT_TRUE(more);
    EXPECT_EQ(more->isVisible(), !c.more.isEmpty());
    if (!c.more.isEmpty())
        EXPECT_EQ(more->childItems().value(0)->property("text").toString(), c.more);
}

// A slot of 80 takes 86 with its gap. Ten labels in 400 have 300 left, which holds three, so the
// last chip says +7. In a group a slot of 100 takes 106, so 318 holds three options exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudIssueCardChips,
    testing::Values(
        // Labels leave 100 of the value area: 200 of 300 holds two slots of 80 and their gaps.
        ChipCase{"TenLabelsIn300", {tenLabels, summary}, "labels", false, 300, false, values("l", 2), 80, "+8", false},
        ChipCase{"TenLabelsIn400", {tenLabels, summary}, "labels", false, 400, false, values("l", 3), 80, "+7", false},
        ChipCase{"OneLabel", {summary, oneLabel}, "labels", false, 300, false, values("l", 1), 150, "", false},
        // Options take the whole area: 80 a slot, 105 for the issue's first field, 100 in a group.
        ChipCase{"OptionsIn260", {summary, sixOptions}, "options", false, 260, false, values("o", 3), 80, "+3", false},
        ChipCase{"OptionsFirstIn260", {sixOptions, summary}, "options", false, 260, false, values("o", 2), 105, "+4", false},
        ChipCase{"OptionsAfterAHiddenRank", {rank, sixOptions}, "options", false, 260, false, values("o", 3), 80, "+3",
                 false},
        ChipCase{"OptionsInAGroupIn260", {summary, sixOptions}, "options", true, 260, false, values("o", 2), 100, "+4",
                 false},
        ChipCase{"OptionsFirstInAGroupIn318", {sixOptions, summary}, "options", true, 318, false, values("o", 3), 100,
                 "+3", false},
        // Right to left: custom labels' and options' chips keep to the right of their boxes, the
        // labels field's to the left.
        ChipCase{"LabelsRightToLeft", {tenLabels, summary}, "labels", false, 300, true, values("l", 2), 80, "+8", false},
        ChipCase{"CustomLabelsRightToLeft", {summary, threeTags}, "tags", false, 300, true, values("t", 2), 80, "+1",
                 true},
        ChipCase{"CustomLabelsLeftToRight", {summary, threeTags}, "tags", false, 300, false, values("t", 2), 80, "+1",
                 false},
        ChipCase{"OptionsRightToLeft", {summary, sixOptions}, "options", false, 260, true, values("o", 3), 80, "+3", true}),
    [](const testing::TestParamInfo<ChipCase> &info) { return std::string(info.param.what); });

} // namespace
