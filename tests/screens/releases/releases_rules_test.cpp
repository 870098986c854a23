// The releases tab's rules: which versions show, the message of a change, the
// chip's label, the texts of a card and the JQL of a version's issues.
#include "screens/releases/bloc/releases_bloc.h"
#include "screens/releases/bottom_sheets/version_sheet.h"
#include "screens/releases/helpers/releases_filter.h"
#include "screens/releases/view/version_texts.h"

#include <gtest/gtest.h>

namespace {

model::VersionModel version(const char *name, bool released, bool archived, const char *description = nullptr)
{
    model::VersionModel v;
    v.id = QStringLiteral("id-") + QLatin1String(name);
    v.name = QString::fromUtf8(name);
    v.released = released;
    v.archived = archived;
    if (description)
        v.description = QString::fromUtf8(description);
    return v;
}

// Order and duplicates are kept, so comparing the names also checks the order of the versions.
QStringList names(const QList<model::VersionModel> &versions)
{
    QStringList shown;
    for (const auto &v : versions)
        shown << v.name;
    return shown;
}

// Each entry serves some case below: Old and Shelf are both archived but differ in the released
// flag, gamma starts in lower case, and Shelf's description has two blanks in a row.
const QList<model::VersionModel> versions{
    version("Alpha", false, false, "First Steps"), version("Beta 2", true, false), version("Old", true, true),
    version("Shelf", false, true, "kept  apart"), version("gamma", false, false)};

TEST(ReleasesFilter, StatusOfAnArchivedVersionIsArchivedWhateverItsReleasedFlag)
{
    using releases_filter::statusOf;
    EXPECT_EQ(statusOf(version("a", false, false)), ReleasesFilter::unreleased);
    EXPECT_EQ(statusOf(version("a", true, false)), ReleasesFilter::released);
    EXPECT_EQ(statusOf(version("a", true, true)), ReleasesFilter::archived);
    EXPECT_EQ(statusOf(version("a", false, true)), ReleasesFilter::archived);
}

TEST(ReleasesFilter, ShownVersionsFollowTheQueryAndTheStatusesInTheirOrder)
{
    using F = ReleasesFilter;
    struct Case
    {
        const char *query;
        ReleasesStatusSet statuses;
        QStringList shown;
    };
    // This is the order of the input, not an alphabetical one: sorted without regard to case,
    // gamma would come before Old.
    const QStringList all{"Alpha", "Beta 2", "Old", "Shelf", "gamma"};
    // An empty set, "all" alone and the three statuses together let every version through, while
    // "all" beside one real status gives way to it: all with unreleased shows Alpha and gamma.
    // Query and status must both hold: "a" with archived leaves Shelf, through "kept  apart",
    // while Old has no "a". One blank finds "First Steps", "Beta 2" and "kept  apart"; two find
    // only the last, so the query is not trimmed.
    const Case cases[] = {
        {"", {}, all},
        {"", {F::unreleased, F::released, F::archived}, all},
        {"", {F::all}, all},
        {"", {F::all, F::archived, F::released, F::unreleased}, all},
        {"", {F::archived}, {"Old", "Shelf"}},
        {"", {F::released}, {"Beta 2"}},
        {"", {F::unreleased}, {"Alpha", "gamma"}},
        {"", {F::released, F::archived}, {"Beta 2", "Old", "Shelf"}},
        {"", {F::all, F::unreleased}, {"Alpha", "gamma"}},
        // Names and descriptions, in any case; blanks are matched as typed.
        {"A", {}, {"Alpha", "Beta 2", "Shelf", "gamma"}},
        {"steps", {}, {"Alpha"}},
        {" ", {}, {"Alpha", "Beta 2", "Shelf"}},
        {"  ", {}, {"Shelf"}},
        {"   ", {}, {}},
        {"a", {F::archived}, {"Shelf"}},
        {"zzz", {}, {}},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(std::string(one.query) + " / " + std::to_string(one.statuses.size()));
        EXPECT_EQ(names(releases_filter::shownVersions(versions, QString::fromUtf8(one.query), one.statuses)), one.shown);
    }
}

TEST(ReleasesFilter, ToggledPutsInAndTakesOutInTheOrderChosen)
{
    using F = ReleasesFilter;
    ReleasesStatusSet set = releases_filter::toggled({}, F::released);
    set = releases_filter::toggled(set, F::archived);
    EXPECT_EQ(set, (ReleasesStatusSet{F::released, F::archived}));
    // Released is already in the set, so toggling it again takes it out and leaves archived alone.
    EXPECT_EQ(releases_filter::toggled(set, F::released), ReleasesStatusSet{F::archived});
    EXPECT_EQ(releases_filter::nameOf(F::unreleased), QStringLiteral("unreleased"));
    EXPECT_EQ(releases_filter::nameOf(F::all), QStringLiteral("all"));
}

TEST(ReleasesBloc, MessageKeyOfAChangeTakesTheFirstRowThatHolds)
{
    const model::VersionModel open = version("v", false, false);
    const model::VersionModel shipped = version("v", true, false);
    // Both flags are set, so a change that asks for either of them again changes nothing.
    const model::VersionModel shelved = version("v", true, true);
    struct Case
    {
        // The braces fill the event by position: the version as it stands, name, description,
        // release date, released flag, archived flag. Empty braces mean that the change does not
        // mention that field.
        UpdateVersion event;
        // No value means that the change gets no message.
        std::optional<QString> key;
    };
    // The rows are tried in order: a changed archived flag, a changed released flag, any other
    // field given, then none. Releasing an open version with a date therefore reports the release,
    // not an update. For the shipped version, released is already true and drops out, but its name
    // is given, even though it is the same "v", so the change counts as an update.
    const Case cases[] = {
        {{open, {}, {}, {}, {}, true}, QStringLiteral("release_archived_success")},
        {{shelved, {}, {}, {}, {}, false}, QStringLiteral("release_unarchived_success")},
        {{open, {}, {}, QDate(2026, 1, 1), true, {}}, QStringLiteral("release_marked_released_success")},
        {{shipped, {}, {}, {}, false, {}}, QStringLiteral("release_marked_unreleased_success")},
        // Archiving wins over releasing; a flag that does not change counts for nothing.
        {{open, {}, {}, {}, true, true}, QStringLiteral("release_archived_success")},
        {{shelved, {}, {}, {}, true, true}, std::nullopt},
        {{shipped, QStringLiteral("v"), {}, {}, true, {}}, QStringLiteral("release_updated_success")},
        {{open, {}, QStringLiteral("d"), {}, {}, {}}, QStringLiteral("release_updated_success")},
        {{open, {}, {}, QDate(2026, 1, 1), {}, {}}, QStringLiteral("release_updated_success")},
        {{open, {}, {}, {}, {}, {}}, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ReleasesBloc::updateMessageKey(cases[i].event), cases[i].key);
    }
}

// Returns the built-in text and ignores the key, so the expectations can be written in plain
// English.
const version_texts::Translate english = [](const QString &, const QString &fallback) { return fallback; };

TEST(VersionTexts, ChipLabelNamesNoneOneOrTwoSorted)
{
    using F = ReleasesFilter;
    struct Case
    {
        ReleasesStatusSet set;
        const char *label;
    };
    // No status, "all" alone and all three statuses read the same, since none of them narrows the
    // list. Otherwise "all" is dropped and the rest are sorted by label: released and archived
    // become "Archived, Released".
    const Case cases[] = {
        {{}, "All status"},
        {{F::unreleased, F::released, F::archived}, "All status"},
        {{F::released}, "Released"},
        {{F::released, F::archived}, "Archived, Released"},
        {{F::unreleased, F::archived}, "Archived, Unreleased"},
        {{F::all, F::released}, "Released"},
        {{F::all}, "All status"},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.label);
        EXPECT_EQ(version_texts::statusChipLabel(one.set, english), QString::fromUtf8(one.label));
    }
    // Sorted as the translated texts, not as the statuses.
    const version_texts::Translate other = [](const QString &key, const QString &fallback) {
        // Only this one text is changed, and it now sorts after "Released". Sorting by status or
        // by the English words would still put archived first and fail.
        return key == u"archived" ? QStringLiteral("Zarchived") : fallback;
    };
    EXPECT_EQ(version_texts::statusChipLabel({F::archived, F::released}, other), QStringLiteral("Released, Zarchived"));
}

TEST(VersionTexts, StatusLabelsColoursAndDates)
{
    EXPECT_EQ(version_texts::statusLabel(version("v", true, true), english), QStringLiteral("Archived"));
    EXPECT_EQ(version_texts::statusLabel(version("v", true, false), english), QStringLiteral("Released"));
    EXPECT_EQ(version_texts::statusLabel(version("v", false, false), english), QStringLiteral("Unreleased"));
    EXPECT_EQ(version_texts::statusColorKey(version("v", true, true)), QStringLiteral("LightGrayText"));
    // A released version gets an empty colour key, where the other two statuses name one.
    EXPECT_EQ(version_texts::statusColorKey(version("v", true, false)), QString());
    EXPECT_EQ(version_texts::statusColorKey(version("v", false, false)), QStringLiteral("AccentColor"));

    // One version passes through four states: no dates, release only, both, start only. A missing
    // date takes its label with it, the bullet stands only between two dates, and no dates give an
    // empty line.
    model::VersionModel dated = version("v", false, false);
    EXPECT_EQ(version_texts::dateLine(dated), QString());
    dated.releaseDate = QDate(2026, 3, 9);
    EXPECT_EQ(version_texts::dateLine(dated), QStringLiteral("Release: 2026-03-09"));
    dated.startDate = QDate(2026, 1, 5);
    EXPECT_EQ(version_texts::dateLine(dated), QStringLiteral("Start: 2026-01-05 \u2022 Release: 2026-03-09"));
    dated.releaseDate.reset();
    EXPECT_EQ(version_texts::dateLine(dated), QStringLiteral("Start: 2026-01-05"));
}

TEST(VersionTexts, ActionMessageFallsBackToTheKey)
{
    const version_texts::Translate texts = [](const QString &key, const QString &fallback) {
        if (key == u"named")
            return QStringLiteral("Version %s created (%s)");
        if (key == u"plain")
            return QStringLiteral("Done");
        if (key == u"blank")
            return QStringLiteral("  %s ");
        // An unknown key yields whatever fallback the caller passed, as for "missing_key" below.
        return fallback;
    };
    // Every %s is filled, not just the first.
    EXPECT_EQ(version_texts::actionMessage("named", QStringLiteral("2.0"), texts), QStringLiteral("Version 2.0 created (2.0)"));
    // With an empty name the text is left as it is, placeholders included.
    EXPECT_EQ(version_texts::actionMessage("named", QString(), texts), QStringLiteral("Version %s created (%s)"));
    EXPECT_EQ(version_texts::actionMessage("plain", QStringLiteral("2.0"), texts), QStringLiteral("Done"));
    EXPECT_EQ(version_texts::actionMessage("missing_key", QStringLiteral("2.0"), texts), QStringLiteral("missing_key"));
    // The name is a single blank, so the filled text is nothing but blanks. That counts as no
    // text, and the key is shown instead.
    EXPECT_EQ(version_texts::actionMessage("blank", QStringLiteral(" "), texts), QStringLiteral("blank"));
}

TEST(VersionTexts, IssuesJqlQuotesKeyAndName)
{
    struct Case
    {
        const char *key;
        const char *name;
        const char *jql;
    };
    // Key and name are always put in double quotes, and a double quote inside them gets a
    // backslash: a"b becomes "a\"b". Single quotes, slashes, blanks and words such as AND need no
    // change, because inside the quotes they are plain text. The raw strings show the backslashes
    // exactly as they are sent.
    const Case cases[] = {
        {"TRL", "Backend", R"(project = "TRL" AND fixVersion = "Backend")"},
        {"TRL", "Mobile App", R"(project = "TRL" AND fixVersion = "Mobile App")"},
        {"TRL", R"(a"b)", R"(project = "TRL" AND fixVersion = "a\"b")"},
        {"TRL", "'x y'", R"(project = "TRL" AND fixVersion = "'x y'")"},
        {"TRL", "UI/UX", R"(project = "TRL" AND fixVersion = "UI/UX")"},
        {"TRL", "AND", R"(project = "TRL" AND fixVersion = "AND")"},
        // A name cannot end the literal and add a clause of its own.
        {"TRL", R"("a" OR key != "b")", R"(project = "TRL" AND fixVersion = "\"a\" OR key != \"b\"")"},
        {R"(T" OR "1)", "v", R"(project = "T\" OR \"1" AND fixVersion = "v")"},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(version_texts::issuesJql(QString::fromUtf8(one.key), QString::fromUtf8(one.name)),
                  QString::fromUtf8(one.jql));
    }
}

TEST(VersionTexts, ActionRowsFollowTheFlags)
{
    // Edit comes first and delete last in each state. An archived version offers neither release
    // nor unrelease, whatever its released flag, until it is unarchived.
    EXPECT_EQ(version_texts::actions(version("v", false, false)),
              (QStringList{"edit", "release", "archive", "delete"}));
    EXPECT_EQ(version_texts::actions(version("v", true, false)),
              (QStringList{"edit", "unrelease", "archive", "delete"}));
    EXPECT_EQ(version_texts::actions(version("v", true, true)), (QStringList{"edit", "unarchive", "delete"}));
    EXPECT_EQ(version_texts::actions(version("v", false, true)), (QStringList{"edit", "unarchive", "delete"}));
}

// The create sheet stays open while its create runs: a refusal keeps it open
// with the message and lets it send again; the answer that made the version
// closes it once, and nothing after that sends or closes again.
TEST(VersionSheetCreate, StaysOpenUntilTheSiteMadeTheVersion)
{
    // The sheet's callbacks hold references to these counters, which are declared first so that
    // they outlive the sheet.
    int sent = 0;
    int closed = 0;
    VersionSheet sheet({VersionSheet::Kind::Create, QStringLiteral("10000"), {}, QDate(2026, 1, 1),
                        [&sent](ReleasesEvent) { ++sent; }, [&closed] { ++closed; }});
    // With no create under way, neither a refusal nor a success has any effect: no error appears
    // and the sheet is not closed.
    sheet.refused(QStringLiteral("early"));
    EXPECT_TRUE(sheet.error().isEmpty()) << "nothing was sent";
    sheet.created();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(sheet.submit(QStringLiteral("1.1")));
    EXPECT_TRUE(sheet.sending());
    // The second submit is turned down while the first is unanswered, and it must not send either;
    // the count of two further down covers that.
    EXPECT_FALSE(sheet.submit(QStringLiteral("1.1"))) << "one create at a time";
    sheet.refused(QStringLiteral("A version with this name already exists in this project."));
    EXPECT_FALSE(sheet.sending());
    EXPECT_EQ(sheet.error(), QStringLiteral("A version with this name already exists in this project."));
    EXPECT_EQ(closed, 0);
    // After a refusal the sheet may send again, and doing so clears the old error before the new
    // answer is known.
    EXPECT_TRUE(sheet.submit(QStringLiteral("1.2")));
    EXPECT_TRUE(sheet.error().isEmpty());
    sheet.created();
    EXPECT_FALSE(sheet.sending());
    EXPECT_EQ(closed, 1);
    // Two sends: "1.1" and "1.2". The submit turned down in between is not counted.
    EXPECT_EQ(sent, 2);
    // Once closed, the sheet ignores late answers, a cancel and a further submit, so the close
    // callback runs once and both counters stay as they are.
    sheet.created();
    sheet.refused(QStringLiteral("late"));
    sheet.cancel();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sheet.error().isEmpty());
    EXPECT_FALSE(sheet.submit(QStringLiteral("1.3")));
    EXPECT_EQ(sent, 2);
}

} // namespace
