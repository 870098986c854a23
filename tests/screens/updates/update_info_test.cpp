/*
 * Checks how the update document is read into records and written back. The tests start from one
 * valid document: some read its fields, some compare what the records write, and a parameterised
 * suite damages one spot at a time and expects the whole document to be refused. Leniency has
 * limits: a platform may be null or missing, and a colour or section kind may be unknown, but the
 * add-on bounds and the top-level groups must be there.
 */
#include "screens/updates/models/update_info.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Parsed anew on each call, so a caller may damage its copy freely. The document holds oddities
// that are still valid: a null platform, absent platforms, an unreadable colour, an unknown
// section kind, a section without a kind and an unknown top-level member.
boost::json::value validDocument()
{
    return boost::json::parse(R"({
      "appVersion": {
        "ios": {"minVersion": "2.2.0", "latestVersion": "2.3.0+41"},
        "android": {"minVersion": "1.0.0", "latestVersion": "1.1.0"},
        "huawei": null
      },
      "releaseNotesByType": {
        "ios": {
          "version": "2.3.0",
          "url": "https://docs.example.test/release",
          "sections": [
            {"title": "Fixed", "type": "bugFix", "bgColor": "#112233",
             "icon": {"iconType": "svgString", "iconString": "<svg/>"},
             "notes": [{"title": "Crash", "description": "Gone",
                        "action": {"url": "https://example.test/x", "text": "More"}}]},
            {"title": "News", "type": "announcement", "bgColor": "not a colour"},
            {"type": "BUG"},
            {"title": "No kind"}
          ]
        }
      },
      "addonVersion": {
        "jira7": {"minVersion": "1.0.0", "latestVersion": "1.5.0"},
        "jira8": {"minVersion": "2.0.0", "latestVersion": "2.5.0"},
        "jira9": {"minVersion": "3.0.0", "latestVersion": "3.5.0"}
      },
      "somethingElse": 1
    })");
}

TEST(UpdateInfoRead, ReadsEveryMemberOfAValidDocument)
{
    const UpdateInfo info = UpdateInfo::fromMap(validDocument());
    ASSERT_TRUE(info.appVersion.ios);
    // The number after the plus sign is read as the fourth part of the version, so 2.3.0+41 is not
    // equal to 2.3.0.
    EXPECT_EQ(info.appVersion.ios->latestVersion, Version(2, 3, 0, 41));
    EXPECT_EQ(info.appVersion.android->minVersion, Version(1, 0, 0));
    // Huawei is null in the document and the Windows store is absent; both read as no value.
    EXPECT_FALSE(info.appVersion.huawei);
    EXPECT_FALSE(info.appVersion.windowsStore);
    EXPECT_EQ(info.addonVersion.jira8.latestVersion, Version(2, 5, 0));

    ASSERT_TRUE(info.releaseNotesByType.ios);
    const ReleaseNotes &notes = *info.releaseNotesByType.ios;
    EXPECT_EQ(notes.version, Version(2, 3, 0));
    EXPECT_EQ(notes.url, QStringLiteral("https://docs.example.test/release"));
    ASSERT_TRUE(notes.sections);
    // Sections with an unreadable colour or no kind are kept, so the positions below match those
    // in the document.
    ASSERT_EQ(notes.sections->size(), 4u);
    const Section &fixed = notes.sections->at(0);
    EXPECT_EQ(fixed.type, SectionType::BugFix);
    EXPECT_EQ(fixed.bgColor, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(fixed.icon->iconType, QStringLiteral("svgString"));
    ASSERT_TRUE(fixed.notes);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(fixed.notes->at(0).action, (Action{QStringLiteral("https://example.test/x"), QStringLiteral("More")}));
    EXPECT_EQ(notes.sections->at(1).type, SectionType::Announcement);
    EXPECT_FALSE(notes.sections->at(1).bgColor); // an unreadable colour is no error
    // The word "BUG" is unknown and falls back to a new feature, while a section without a type
    // gets no kind at all. A type that isn't a string is an error, as the broken cases show.
    EXPECT_EQ(notes.sections->at(2).type, SectionType::NewFeature); // case-sensitive
    EXPECT_FALSE(notes.sections->at(3).type);
    EXPECT_FALSE(notes.sections->at(3).notes);
}

TEST(UpdateInfoWrite, TheRecordsWriteTheDocumentsFormBack)
{
    const UpdateInfo info = UpdateInfo::fromMap(validDocument());
    // Platforms without a value are written as null and not left out. Comparing values instead of
    // text makes the member order irrelevant here.
    EXPECT_EQ(boost::json::value(info.appVersion.toMap()), boost::json::parse(R"({
        "android": {"minVersion": "1.0.0", "latestVersion": "1.1.0"},
        "ios": {"minVersion": "2.2.0", "latestVersion": "2.3.0+41"},
        "huawei": null, "macos_direct": null, "macos_store": null, "windows_direct": null, "windows_store": null})"));
    EXPECT_EQ(boost::json::parse(info.addonVersion.toJson().toStdString()), boost::json::parse(R"({
        "jira7": {"minVersion": "1.0.0", "latestVersion": "1.5.0"},
        "jira8": {"minVersion": "2.0.0", "latestVersion": "2.5.0"},
        "jira9": {"minVersion": "3.0.0", "latestVersion": "3.5.0"}})"));
    const boost::json::object notes = info.releaseNotesByType.toMap();
    // This is about the order of the members, which the comparisons by value can't see.
    EXPECT_EQ(notes.begin()->key(), "ios") << "the release notes start with the one platform read";
    EXPECT_TRUE(notes.at("android").is_null());
    // Sections write neither icon nor colour, and kinds as their JSON words.
    EXPECT_EQ(notes.at("ios"), boost::json::parse(R"({"version": "2.3.0", "sections": [
        {"title": "Fixed", "notes": [{"title": "Crash", "description": "Gone", "recordUrl": null, "imageUrl": null,
                                      "action": {"url": "https://example.test/x", "text": "More"}}], "type": "bugFix"},
        {"title": "News", "type": "announcement"},
        {"title": null, "type": "newFeature"},
        {"title": "No kind"}], "url": "https://docs.example.test/release"})"));
    EXPECT_EQ(boost::json::parse(info.releaseNotesByType.toJson().toStdString()), boost::json::value(notes));

    // Missing sections drop their key, while a missing address stays as null.
    const ReleaseNotes bare{Version(1, 0, 0), std::nullopt, std::nullopt};
    EXPECT_EQ(boost::json::value(bare.toJson()), boost::json::parse(R"({"version": "1.0.0", "url": null})"));
    // Compared as text, so the order of url before text counts too.
    EXPECT_EQ((Action{QStringLiteral("https://example.test"), std::nullopt}).toJson(),
              QStringLiteral(R"({"url":"https://example.test","text":null})"));
}

TEST(UpdateInfoRead, TagPicksTheAddonBounds)
{
    const UpdateInfo info = UpdateInfo::fromMap(validDocument());
    // Comparing addresses proves that forTag() returns a reference into the record itself. Such a
    // reference is valid only as long as the record lives.
    EXPECT_EQ(&info.addonVersion.forTag(QStringLiteral("j7")), &info.addonVersion.jira7);
    EXPECT_EQ(&info.addonVersion.forTag(QStringLiteral("J8")), &info.addonVersion.jira8);
    // A tag other than j7 and j8, here j10, falls back to the jira9 bounds, and upper or lower
    // case makes no difference.
    EXPECT_EQ(&info.addonVersion.forTag(QStringLiteral("j10")), &info.addonVersion.jira9);
    EXPECT_EQ(&info.addonVersion.forTag(QStringLiteral("j9")), &info.addonVersion.jira9);
}

// The edit works in place on a valid document. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct BrokenCase
{
    const char *name;
    std::function<void(boost::json::object &)> breakIt;
};

class UpdateInfoBroken : public testing::TestWithParam<BrokenCase>
{
};

// at() throws on a missing key. A mistyped path in a case therefore fails while the document is
// being damaged, outside the expected throw, and can't pass as a refusal.
boost::json::object &at(boost::json::object &object, const char *key)
{
    return object.at(key).as_object();
}

// Leads to the section titled "Fixed", the one that has an icon and notes for the cases to damage.
boost::json::object &firstSection(boost::json::object &document)
{
    return at(at(document, "releaseNotesByType"), "ios").at("sections").as_array().at(0).as_object();
}

TEST_P(UpdateInfoBroken, IsUnreadableAsAWhole)
{
    boost::json::value document = validDocument();
    GetParam().breakIt(document.as_object());
    // One defect refuses everything, even in a part that another platform would use: a numeric
    // Android version spoils the iOS data as well.
    EXPECT_THROW(UpdateInfo::fromMap(document), UpdateFormatError);
}

// Several cases sit next to a valid neighbour. Null is fine for a platform but not for the whole
// appVersion, and an unknown kind is accepted but a numeric one isn't. "2.3" has just two parts
// and is no version.
INSTANTIATE_TEST_SUITE_P(
    Documents, UpdateInfoBroken,
    testing::Values(
        BrokenCase{"NoAddonVersion", [](boost::json::object &d) { d.erase("addonVersion"); }},
        BrokenCase{"NoJira9", [](boost::json::object &d) { at(d, "addonVersion").erase("jira9"); }},
        BrokenCase{"NullAppVersion", [](boost::json::object &d) { d["appVersion"] = nullptr; }},
        BrokenCase{"NoReleaseNotes", [](boost::json::object &d) { d.erase("releaseNotesByType"); }},
        BrokenCase{"SectionTypeNumber", [](boost::json::object &d) { firstSection(d)["type"] = 3; }},
        BrokenCase{"IconWithoutType", [](boost::json::object &d) { at(firstSection(d), "icon").erase("iconType"); }},
        BrokenCase{"BadLatestVersion",
                   [](boost::json::object &d) { at(at(d, "appVersion"), "ios")["latestVersion"] = "2.3"; }},
        BrokenCase{"VersionAsNumber",
                   [](boost::json::object &d) { at(at(d, "appVersion"), "android")["minVersion"] = 1; }},
        BrokenCase{"PlatformNotObject", [](boost::json::object &d) { at(d, "appVersion")["macos_store"] = "x"; }},
        BrokenCase{"ActionWithoutUrl",
                   [](boost::json::object &d) {
                       // An action may be absent, but one that is present needs its address, so
                       // the empty object is an error.
                       firstSection(d).at("notes").as_array().at(0).as_object()["action"] = boost::json::object();
                   }},
        BrokenCase{"NotesNotList", [](boost::json::object &d) { firstSection(d)["notes"] = "x"; }},
        BrokenCase{"ReleaseWithoutVersion",
                   [](boost::json::object &d) { at(at(d, "releaseNotesByType"), "ios").erase("version"); }}),
    [](const testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST(UpdateInfoRead, AMissingPlatformIsFine)
{
    boost::json::value document = validDocument();
    // The same removal under addonVersion is an error; platforms are optional, the three Jira
    // entries are not.
    at(document.as_object(), "appVersion").erase("android");
    EXPECT_FALSE(UpdateInfo::fromMap(document).appVersion.android);
}

TEST(UpdateInfoRead, TopLevelMustBeAnObject)
{
    // The text is valid JSON, so the refusal comes from the reader and not from the parser.
    EXPECT_THROW(UpdateInfo::fromMap(boost::json::parse("[1]")), UpdateFormatError);
}

} // namespace
