// The Tempo issue picker's sections: the rules on preference entries, and the
// sections built on the fake site of each deployment.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/pickers/issue_picker_sections.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"

#include "support/await.h"
#include "support/fake_jira/tempo_routes.h"

#include <boost/json.hpp>

using testing_support::await;

namespace {

using Kind = IssuePickerSections::Kind;

// The table ends with the cases that fix the rule: JP_RECENT is a project because its prefix is
// matched before the word after it, and lower-case recent matches nothing, so matching heeds case.
// An entry of no known kind gives Kind::None and not an error.
TEST(IssuePickerSectionRules, EntriesByTheirFirstMatchingKind)
{
    const std::vector<std::pair<const char *, Kind>> cases{
        {"JF_12", Kind::SavedFilter}, {"JP_10000", Kind::Project}, {"RECENT", Kind::Recent},
        {"ASSIGNED", Kind::Assigned}, {"FAVORITE", Kind::Favorite}, {"WATCHED", Kind::Watched},
        {"INTERNAL", Kind::Internal}, {"JP_RECENT", Kind::Project},  {"recent", Kind::None},
        {"OTHER", Kind::None}};
    // The streamed entry names the failing row, since one EXPECT serves the whole table.
    for (const auto &[entry, kind] : cases)
        EXPECT_EQ(IssuePickerSections::kindOf(QString::fromLatin1(entry)), kind) << entry;
}

// An id ends at a second underscore, so JF_12_extra gives 12. Any other text makes the whole id
// void: "JF_12 OR 1=1" gives nullopt and is not cut down to 12. This matters because ids go
// unquoted into the JQL.
TEST(IssuePickerSectionRules, IdsAreDigitsAfterTheFirstUnderscore)
{
    const std::vector<std::pair<const char *, std::optional<QString>>> cases{
        {"JF_12", QStringLiteral("12")},
        {"JP_10000", QStringLiteral("10000")},
        {"JF_12_extra", QStringLiteral("12")},
        {"JF", std::nullopt},
        {"JF_", std::nullopt},
        {"JF_12 OR 1=1", std::nullopt},
        {"JP_10000/../x", std::nullopt}};
    for (const auto &[entry, id] : cases)
        EXPECT_EQ(IssuePickerSections::idOf(QString::fromLatin1(entry)), id) << entry;
}

TEST(IssuePickerSectionRules, FavouritesAreQuotedAndNoneAreNotSearched)
{
    // The second key holds quotes and brackets of its own. Its quotes come out with a backslash
    // before them, so the text stays inside one JQL string and can't close the key list.
    EXPECT_EQ(IssuePickerSections::favouritesJql({QStringLiteral("TRL-1"), QStringLiteral("X\") OR (\"")}),
              QStringLiteral(R"(key in ("TRL-1","X\") OR (\""))"));
    // With no keys there is no query at all, which lets the caller skip the search and not send an
    // empty list.
    EXPECT_FALSE(IssuePickerSections::favouritesJql({}));
}

TEST(IssuePickerSectionRules, PreferenceEntriesAsObjectOrText)
{
    namespace json = boost::json;
    // The preference's value may be a JSON object or a string that itself holds JSON. Both shapes
    // must give the same list, in the order stored.
    EXPECT_EQ(IssuePickerSections::preferenceEntries(json::parse(R"({"value":{"sections":["RECENT","JF_1"]}})")),
              (QStringList{QStringLiteral("RECENT"), QStringLiteral("JF_1")}));
    EXPECT_EQ(IssuePickerSections::preferenceEntries(json::parse(R"({"value":"{\"sections\":[\"WATCHED\"]}"})")),
              QStringList{QStringLiteral("WATCHED")});
    EXPECT_FALSE(IssuePickerSections::preferenceEntries(json::parse(R"({"value":{"other":[]}})")));
    // One entry that is not text voids the whole list. The result is then empty as an optional,
    // which differs from a list with no entries.
    EXPECT_FALSE(IssuePickerSections::preferenceEntries(json::parse(R"({"value":{"sections":[1]}})")));
    EXPECT_FALSE(IssuePickerSections::preferenceEntries(json::parse(R"({"value":"not json"})")));
    // Favourites may come as objects with a key, as plain strings, or as a mix of both. The root
    // must be an array, so the lone object below is refused.
    EXPECT_EQ(IssuePickerSections::favouriteKeys(json::parse(R"([{"id":1,"key":"TRL-1"},"TRL-2"])")),
              (QStringList{QStringLiteral("TRL-1"), QStringLiteral("TRL-2")}));
    EXPECT_FALSE(IssuePickerSections::favouriteKeys(json::parse(R"({"key":"TRL-1"})")));
}

TEST(IssuePickerValues, EntriesGoToTheViewAndBack)
{
    // The issue itself says it is no favourite. The view takes the flag from the list of favourite
    // keys passed beside it, so TRL-1 is shown as a favourite and comes back as one.
    const TempoLogTimeIssue issue{QStringLiteral("TRL-1"), QStringLiteral("Login"), QStringLiteral("https://x/i.svg"),
                                  QStringLiteral("10001"), false};
    const QVariantMap shown = picker_values::issueView(issue, {QStringLiteral("TRL-1")});
    EXPECT_EQ(shown.value(QStringLiteral("iconUrl")), QStringLiteral("https://x/i.svg"));
    EXPECT_EQ(shown.value(QStringLiteral("summary")), QStringLiteral("Login"));
    EXPECT_EQ(shown.value(QStringLiteral("favorite")), true);
    const TempoLogTimeIssue back = picker_values::issueOf(shown);
    EXPECT_EQ(back.key, issue.key);
    EXPECT_EQ(back.id, issue.id);
    EXPECT_EQ(back.iconUrl, issue.iconUrl);
    EXPECT_TRUE(back.isFavorite);
    // Whoever opens the form may name the key issueKey. issueOf must accept that, and leave the id
    // unset when the map has none.
    const TempoLogTimeIssue opener = picker_values::issueOf({{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    EXPECT_EQ(opener.key, QStringLiteral("TRL-2"));
    EXPECT_FALSE(opener.id) << "no id: looked up on submission";
    EXPECT_EQ(picker_values::sectionsView({TempoLogTimeFilter{{issue}, QStringLiteral("Recent")}}, {})
                  .first().toMap().value(QStringLiteral("name")),
              QStringLiteral("Recent"));
}

// Runs against the fake site of one deployment, which cloud() tells apart. Tests change
// installation() first and then call build(), since the sections are built from what the fake
// answers at that moment.
class IssuePickerSectionsTest : public TempoSite
{
protected:
    IssuePickerSections::Sections build()
    {
        // A new builder is made on each call, so nothing carries over from an earlier build. It
        // may be a local because await hands over the finished result before the function returns.
        IssuePickerSections sections(*api, {services->currentUser, services->hosts});
        return *await(cloud() ? sections.cloud() : sections.server());
    }

    // A section without a name adds an empty string, so the list keeps the length and positions of
    // the filters.
    static QStringList names(const IssuePickerSections::Sections &built)
    {
        QStringList found;
        for (const TempoLogTimeFilter &filter : built.filters)
            found << filter.filterName.value_or(QString());
        return found;
    }

    // A reference to the fake's own settings, not a copy: changing it changes the answers to later
    // requests.
    fake_jira::TempoInstallation &installation() { return fake_jira::TempoRoutes::installation(*jira); }
};

TEST_P(IssuePickerSectionsTest, CloudSearchesItsFourSections)
{
    // The fixture is run for both deployments, so a test for one of them skips itself on the
    // other.
    if (!cloud())
        GTEST_SKIP() << "Cloud only";
    const IssuePickerSections::Sections built = build();
    EXPECT_EQ(names(built), (QStringList{QStringLiteral("Recent"), QStringLiteral("Internal"), QStringLiteral("Assigned"),
                                         QStringLiteral("Watched")}));
    EXPECT_TRUE(built.favoriteIssues.isEmpty());
    for (const TempoLogTimeFilter &filter : built.filters)
        for (const TempoLogTimeIssue &issue : filter.issues)
            EXPECT_FALSE(issue.isFavorite);
    // One search for each of the four sections, all sent to the newer address. The next check asks
    // for the shorter address by itself, which these four requests must not count towards.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/search/jql")).size(), 4);
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/search")).isEmpty()) << "the old search is gone on Cloud";
}

TEST_P(IssuePickerSectionsTest, DataCenterDefaultsWithoutThePreference)
{
    if (cloud())
        GTEST_SKIP() << "Data Center only";
    // One known favourite makes the flag checkable below: TRL-2 must carry it in whichever section
    // it turns up, and other issues must not.
    installation().favoriteKeys = {QStringLiteral("TRL-2")};
    const IssuePickerSections::Sections built = build();
    // A failed search drops its section but the outcome is still Built, so the outcome alone
    // doesn't tell whether the sections are complete.
    ASSERT_EQ(built.outcome, IssuePickerSections::Outcome::Built);
    // The fake's JQL knows no watcher field: the failed search leaves its section out.
    EXPECT_EQ(names(built), (QStringList{QStringLiteral("Recent"), QStringLiteral("Assigned"), QStringLiteral("Favorite"),
                                         QStringLiteral("Internal")}));
    const TempoLogTimeFilter &favourites = built.filters[2];
    ASSERT_EQ(favourites.issues.size(), 1);
    EXPECT_EQ(favourites.issues[0].key, QStringLiteral("TRL-2"));
    EXPECT_TRUE(favourites.issues[0].isFavorite);
    // value(0) gives a default issue when the section is empty, so the checks below fail on the
    // key and don't read past the end.
    const TempoLogTimeIssue &internal = built.filters[3].issues.value(0);
    EXPECT_EQ(internal.key, QStringLiteral("TEMPO-9"));
    // The expected icon starts with the site's address, since the view needs a full URL.
    EXPECT_EQ(internal.iconUrl, api->currentBaseUrl() + QStringLiteral("/images/icons/issuetypes/task.svg"));
    // Comparing the two truths checks both directions: a missing flag on TRL-2 fails, and so does
    // a flag on another issue.
    for (const TempoLogTimeFilter &filter : built.filters)
        for (const TempoLogTimeIssue &issue : filter.issues)
            EXPECT_EQ(issue.isFavorite, issue.key == QLatin1String("TRL-2")) << issue.key.toStdString();
}

TEST_P(IssuePickerSectionsTest, DataCenterWithoutFavouritesSendsNoEmptyKeyList)
{
    if (cloud())
        GTEST_SKIP() << "Data Center only";
    installation().favoriteKeys.clear();
    const IssuePickerSections::Sections built = build();
    // Stops the test before the index below if the third section is missing.
    ASSERT_GE(built.filters.size(), 3);
    // Without favourites the section keeps its place, with no issues and under the entry's own
    // word FAVORITE. The defaults test above, which has a favourite, sees it named Favorite.
    EXPECT_EQ(built.filters[2].filterName, QStringLiteral("FAVORITE"));
    EXPECT_TRUE(built.filters[2].issues.isEmpty());
    for (const auto &search : searches())
        EXPECT_FALSE(bodyOf(search).as_object().at("jql").as_string().starts_with("key in"));
}

TEST_P(IssuePickerSectionsTest, DataCenterPreferenceEntriesInTheirOrder)
{
    if (cloud())
        GTEST_SKIP() << "Data Center only";
    // Four of these seven entries can be used. JF has no id, UNKNOWN has no kind, and "JP_1 OR 1"
    // has an id that is not all digits.
    installation().pickerSections = QStringList{QStringLiteral("RECENT"), QStringLiteral("JF_10000"), QStringLiteral("JP_10000"),
                                                QStringLiteral("JF"), QStringLiteral("UNKNOWN"), QStringLiteral("JP_1 OR 1"),
                                                QStringLiteral("ASSIGNED")};
    const IssuePickerSections::Sections built = build();
    // A saved filter and a project are shown under the names the site gives them, while RECENT and
    // ASSIGNED keep the text of their entries.
    EXPECT_EQ(names(built), (QStringList{QStringLiteral("RECENT"), QStringLiteral("My open issues"), QStringLiteral("Trelliq Demo"),
                                         QStringLiteral("ASSIGNED")}));
    // sectionNames keeps all seven entries, also those that built no section, so its positions
    // don't match those of filters.
    EXPECT_EQ(built.sectionNames.size(), 7);
    const QStringList jqls = [this] {
        QStringList found;
        for (const auto &search : searches())
            found << QString::fromStdString(std::string(bodyOf(search).as_object().at("jql").as_string()));
        return found;
    }();
    EXPECT_TRUE(jqls.contains(QStringLiteral("filter = 10000")));
    EXPECT_TRUE(jqls.contains(QStringLiteral("project = 10000")));
    EXPECT_FALSE(jqls.join(QLatin1Char('|')).contains(QStringLiteral("OR 1"))) << "an id of other text is dropped";
}

TEST_P(IssuePickerSectionsTest, DataCenterWithoutTheFavouritesResourceBuildsNothing)
{
    if (cloud())
        GTEST_SKIP() << "Data Center only";
    // Turning the installation off makes the favourites request fail. The build must end there: no
    // search may have gone out by then, so favourites have to be asked for before the sections are
    // searched.
    installation().installed = false;
    const IssuePickerSections::Sections built = build();
    EXPECT_EQ(built.outcome, IssuePickerSections::Outcome::FavouritesFailed);
    EXPECT_TRUE(built.filters.isEmpty());
    EXPECT_TRUE(searches().isEmpty());
}

// The TEST_P bodies run once for each deployment named here; without an instantiation they would
// not run at all.
TRELLIQ_BOTH_DEPLOYMENTS(IssuePickerSectionsTest);

} // namespace
