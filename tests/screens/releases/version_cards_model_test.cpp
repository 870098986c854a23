// The version cards' model: a new list moves the rows towards it (removed and
// inserted runs, changed rows), so that a search keeps the cards it still shows.
#include "screens/releases/view/version_cards_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A null name takes the id's text, so cardVersion("a") has both id and name "a".
model::VersionModel cardVersion(const char *id, const char *name = nullptr)
{
    model::VersionModel v;
    v.id = QString::fromLatin1(id);
    v.name = QString::fromLatin1(name ? name : id);
    return v;
}

// The temporary from toLatin1() lives until the call returns, long enough for cardVersion to copy
// its bytes. Ids have to be Latin-1 to survive the round trip.
QList<model::VersionModel> cardVersions(const QStringList &ids)
{
    QList<model::VersionModel> out;
    for (const QString &id : ids)
        out << cardVersion(id.toLatin1().constData());
    return out;
}

QStringList cardIds(const VersionCardsModel &cards)
{
    QStringList out;
    for (int row = 0; row < cards.rowCount(); ++row)
        out << cards.data(cards.index(row), VersionCardsModel::IdRole).toString();
    return out;
}

/// What the model told its views: "-first,last", "+first,last", "~row", "reset".
class CardSignals
{
public:
    // The lambdas keep this while the connections last as long as the model, so the recorder has
    // to live through every change made after it is attached.
    explicit CardSignals(VersionCardsModel &cards)
    {
        QObject::connect(&cards, &QAbstractItemModel::rowsRemoved, &cards,
                         [this](const QModelIndex &, int first, int last) { said << QStringLiteral("-%1,%2").arg(first).arg(last); });
        QObject::connect(&cards, &QAbstractItemModel::rowsInserted, &cards,
                         [this](const QModelIndex &, int first, int last) { said << QStringLiteral("+%1,%2").arg(first).arg(last); });
        // Only the first row of the range is noted: rows 1 to 2 changed in one signal would read
        // "~1".
        QObject::connect(&cards, &QAbstractItemModel::dataChanged, &cards,
                         [this](const QModelIndex &from, const QModelIndex &) { said << QStringLiteral("~%1").arg(from.row()); });
        QObject::connect(&cards, &QAbstractItemModel::modelReset, &cards, [this] { said << QStringLiteral("reset"); });
    }

    QStringList said;
};

TEST(VersionCardsModelTest, ANewListRemovesAndInsertsOnlyTheRowsThatDiffer)
{
    struct Case
    {
        const char *name;
        QStringList before;
        QStringList after;
        QStringList said;
    };
    // Row numbers are those at the moment of each signal. Removals run from the back, so earlier
    // rows keep their numbers: a,b,c,d,e to b,d loses e at 4, c at 2, a at 0. Insertions run from
    // the front and count those already made: b,d gains a at 0, c at 2, e at 4. Kept rows in a new
    // order, or an id held twice, give a reset instead of runs.
    const Case cases[] = {
        {"the same list", {"a", "b", "c"}, {"a", "b", "c"}, {}},
        {"a search narrows", {"a", "b", "c", "d", "e"}, {"b", "d"}, {"-4,4", "-2,2", "-0,0"}},
        {"a run goes at once", {"a", "b", "c", "d"}, {"a", "d"}, {"-1,2"}},
        {"the search is emptied", {"b", "d"}, {"a", "b", "c", "d", "e"}, {"+0,0", "+2,2", "+4,4"}},
        {"a version added at the end", {"a", "b"}, {"a", "b", "c"}, {"+2,2"}},
        {"one out, one in", {"a", "b", "c"}, {"a", "c", "d"}, {"-1,1", "+2,2"}},
        {"nothing left", {"a", "b"}, {}, {"-0,1"}},
        {"from none", {}, {"a", "b"}, {"+0,1"}},
        {"kept rows in another order", {"a", "b", "c"}, {"c", "a"}, {"reset"}},
        {"an id held twice", {"a", "b"}, {"a", "a"}, {"reset"}},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        VersionCardsModel cards;
        // The first fill sends signals of its own, so it comes before the recorder and the spy are
        // attached.
        cards.setVersions(cardVersions(one.before), std::nullopt);
        CardSignals heard(cards);
        QSignalSpy counted(&cards, &VersionCardsModel::countChanged);
        cards.setVersions(cardVersions(one.after), std::nullopt);
        EXPECT_EQ(cardIds(cards), one.after);
        EXPECT_EQ(heard.said, one.said);
        // countChanged follows the size, not the rows moved: "one out, one in" stays at three rows
        // and gives 0, while the reset from three rows to two gives 1.
        EXPECT_EQ(counted.size(), one.before.size() == one.after.size() ? 0 : 1);
    }
}

TEST(VersionCardsModelTest, AChangedVersionAndTheBusyCardChangeTheirRowsOnly)
{
    VersionCardsModel cards;
    cards.setVersions(cardVersions({"a", "b", "c"}), std::nullopt);
    CardSignals heard(cards);

    QList<model::VersionModel> renamed = cardVersions({"a", "b", "c"});
    renamed[1].name = QStringLiteral("2.0");
    cards.setVersions(renamed, std::nullopt);
    EXPECT_EQ(heard.said, QStringList{"~1"});
    EXPECT_EQ(cards.data(cards.index(1), VersionCardsModel::NameRole), QStringLiteral("2.0"));

    heard.said.clear();
    // The second argument is the id of the busy version. The list is the same as before, so only
    // the row of "c" changes.
    cards.setVersions(renamed, QStringLiteral("c"));
    EXPECT_EQ(heard.said, QStringList{"~2"});
    EXPECT_TRUE(cards.data(cards.index(2), VersionCardsModel::BusyRole).toBool());
    EXPECT_FALSE(cards.data(cards.index(1), VersionCardsModel::BusyRole).toBool());

    heard.said.clear();
    // The busy mark leaves "c" and goes to "a": two rows change, told in row order.
    cards.setVersions(renamed, QStringLiteral("a"));
    EXPECT_EQ(heard.said, (QStringList{"~0", "~2"}));
    heard.said.clear();
    cards.setVersions(renamed, std::nullopt);
    EXPECT_EQ(heard.said, QStringList{"~0"});
    EXPECT_FALSE(cards.data(cards.index(0), VersionCardsModel::BusyRole).toBool());
}

TEST(VersionCardsModelTest, ACardsTextsComeFromItsVersion)
{
    VersionCardsModel cards;
    // Only the key "archived" is translated. Other texts fall back to their English, hence
    // "Release: " in the date line.
    cards.setTranslate([](const QString &key, const QString &english) {
        return key == u"archived" ? QStringLiteral("Archiviert") : english;
    });
    model::VersionModel archived = cardVersion("7", "Old");
    // With both flags set, archived decides the status label and colour.
    archived.archived = true;
    archived.released = true;
    archived.description = QStringLiteral("  kept  ");
    archived.releaseDate = QDate(2024, 5, 1);
    cards.setVersions({archived}, std::nullopt);
    const QModelIndex row = cards.index(0);
    EXPECT_EQ(cards.data(row, VersionCardsModel::IdRole), QStringLiteral("7"));
    EXPECT_EQ(cards.data(row, VersionCardsModel::DescriptionRole), QStringLiteral("kept"));
    EXPECT_EQ(cards.data(row, VersionCardsModel::StatusLabelRole), QStringLiteral("Archiviert"));
    EXPECT_EQ(cards.data(row, VersionCardsModel::StatusColorKeyRole), QStringLiteral("LightGrayText"));
    EXPECT_EQ(cards.data(row, VersionCardsModel::DateLineRole), QStringLiteral("Release: 2024-05-01"));
    // The model holds one row, so row 1 is past the end and has to give an invalid QVariant.
    EXPECT_FALSE(cards.data(cards.index(1), VersionCardsModel::NameRole).isValid());
}

} // namespace
