// The Plan Time form's project picker: the sheet's search by name, the pick and the
// cross reported to the form, and the project shown across the form's redraws.
#include "screens/tempo_time_sheets_screen/pickers/project_picker_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Only the key and the name differ between rows; the icon address and the id are the same in each,
// so a test can tell rows apart by key or summary alone.
QVariantMap projectRow(const char *key, const char *name)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("summary"), QString::fromLatin1(name)},
            {QStringLiteral("iconUrl"), QStringLiteral("/avatar?size=xsmall")}, {QStringLiteral("id"), QStringLiteral("1")}};
}

QStringList shownKeys(const ProjectPickerController &picker)
{
    // Keys are collected in the order the picker shows its rows, so the comparisons in the tests
    // check the order as well as the selection.
    QStringList keys;
    for (const QVariant &row : picker.shownProjects())
        keys << row.toMap().value(QStringLiteral("key")).toString();
    return keys;
}

QString pickedKey(const ProjectPickerController &picker)
{
    // An invalid pick converts to an empty map and so reads as an empty key; tests of an emptied
    // box therefore look at isValid() instead.
    return picker.pickedProject().toMap().value(QStringLiteral("key")).toString();
}

class ProjectPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rows are chosen so that "ab" occurs in the names Alphabet and Zabla but only in the
        // key of CAB, and NON has no name at all, so it shows up only when nothing is searched
        // for.
        picker.setProperty("projects", QVariantList{projectRow("ABX", "Alphabet"), projectRow("CAB", "Cargo"),
                                                    projectRow("ZED", "Zabla"), projectRow("NON", "")});
    }

    ProjectPickerController picker;
};

TEST_F(ProjectPicker, TheSearchMatchesNamesInAnyCaseAndNeverKeys)
{
    picker.openSheet();
    EXPECT_TRUE(picker.isOpen());
    EXPECT_EQ(shownKeys(picker), (QStringList{"ABX", "CAB", "ZED", "NON"}));
    picker.search(QStringLiteral("aB"));
    EXPECT_EQ(shownKeys(picker), (QStringList{"ABX", "ZED"})) << "CAB's key holds ab, its name does not";
    picker.search(QStringLiteral("qq"));
    EXPECT_TRUE(shownKeys(picker).isEmpty());
    picker.search(QString());
    EXPECT_EQ(shownKeys(picker).size(), 4) << "an empty text shows every project";
}

TEST_F(ProjectPicker, TheSheetOffersTheProjectsAsTheyWereWhenItOpened)
{
    picker.openSheet();
    picker.setProperty("projects", QVariantList{projectRow("NEW", "New")});
    // The projects were replaced while the sheet was open, yet "a" still finds the three old
    // names; NEW appears only once the sheet is closed and opened again.
    picker.search(QStringLiteral("a"));
    EXPECT_EQ(shownKeys(picker), (QStringList{"ABX", "CAB", "ZED"}));
    picker.closeSheet();
    EXPECT_FALSE(picker.isOpen());
    picker.openSheet();
    EXPECT_EQ(shownKeys(picker), (QStringList{"NEW"}));
}

TEST_F(ProjectPicker, APickIsReportedOnceAndShownWhateverTheFormHandsDown)
{
    QSignalSpy selected(&picker, &ProjectPickerController::projectSelected);
    picker.choose(0);
    EXPECT_EQ(selected.count(), 0) << "no pick while the sheet is closed";
    picker.openSheet();
    picker.search(QStringLiteral("zab"));
    // The index counts the rows left by the search, not the full list: after "zab" only ZED
    // remains, so row 0 is ZED and not ABX.
    picker.choose(0);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toMap().value(QStringLiteral("key")), QStringLiteral("ZED"));
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(pickedKey(picker), QStringLiteral("ZED"));
    picker.openSheet();
    picker.choose(9);
    EXPECT_EQ(selected.count(), 1) << "a row that is not there";
}

TEST_F(ProjectPicker, TheCrossEmptiesTheBoxUntilTheFormHandsDownAnotherProject)
{
    picker.setInitialProject(projectRow("ABX", "Alphabet"));
    EXPECT_EQ(pickedKey(picker), QStringLiteral("ABX"));
    QSignalSpy cleared(&picker, &ProjectPickerController::projectCleared);
    picker.clear();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(picker.pickedProject().isValid());
    // The key decides, not the whole row: a new name under ABX leaves the box empty, while CAB
    // below fills it.
    picker.setInitialProject(projectRow("ABX", "Alphabet, renamed"));
    EXPECT_FALSE(picker.pickedProject().isValid()) << "the same key does not bring it back";
    picker.setInitialProject(projectRow("CAB", "Cargo"));
    EXPECT_EQ(pickedKey(picker), QStringLiteral("CAB"));
    picker.setInitialProject(QVariant());
    EXPECT_FALSE(picker.pickedProject().isValid()) << "the form dropped it";
}

TEST_F(ProjectPicker, TheLargestAvatarIsFetched)
{
    // Each "xsmall" in the address is replaced, not just the size item, while "small" alone is
    // left as it is.
    EXPECT_EQ(picker.imageUrl(QStringLiteral("https://s/a?size=xsmall&x=xsmall")),
              QStringLiteral("https://s/a?size=xxxlarge&x=xxxlarge"));
    EXPECT_EQ(picker.imageUrl(QStringLiteral("https://s/a?size=small")), QStringLiteral("https://s/a?size=small"));
}

} // namespace
