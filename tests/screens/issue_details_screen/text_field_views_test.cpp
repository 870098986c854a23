/*
 * Checks which form a text field takes on the issue screen and what it shows there. text receives
 * a field entry, the viewer's settings and a translator, and returns a map whose form entry tells
 * which other keys to read, or nothing when the field takes no room. The GPS tests follow the same
 * settings from the stored configuration, through the check whether a field is a coordinate, to
 * the point at which a map opens.
 */
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "screens/issue_details_screen/view/issue_fields/text_field_views.h"

#include <QColor>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// Ignores the first argument and returns the text handed in, which is why the tests can expect "No
// Description" literally.
QString textViewEnglish(const QString &, const QString &text)
{
    return text;
}

// Builds an entry from JSON text, so a string value needs its own quotes: R"("")" is an empty
// string, while an empty argument is not valid JSON and makes parse throw. Leaving out rendered
// gives a JSON null, which the view treats differently from an empty rendered string.
IssueFieldsWidget textEntry(const char *id, const char *system, std::string_view value, std::string_view rendered = "null")
{
    IssueFieldsWidget entry;
    entry.field.id = QString::fromLatin1(id);
    entry.field.name = QStringLiteral("Field");
    // An empty system leaves the schema unset, as opposed to a schema with an empty name.
    if (*system) {
        model::InstanceFieldSchema schema;
        schema.system = QString::fromLatin1(system);
        entry.field.schema = schema;
    }
    entry.field.value = boost::json::parse(value);
    entry.field.renderedValue = boost::json::parse(rendered);
    return entry;
}

// The ids are the same whether or not GPS is enabled, so the cases differ in the flag alone.
GpsFields latitudeAndLongitude(bool enabled)
{
    return GpsFields{QStringLiteral("customfield_lat"), QStringLiteral("customfield_lon"), enabled};
}

TEST(TextFieldViewTest, EachValueGetsItsForm)
{
    struct Case
    {
        const char *name;
        const char *id;
        const char *system;
        const char *value;
        const char *rendered;
        bool gpsEnabled;
        const char *form; // empty: the field takes no room
        // Compared with html for the rendered form and with body for plain, gps and epic-free
        // text; it is not read for noDescription.
        const char *shown;
    };
    // Zero must not be taken for a missing value: 0 and 0.0 both show "0", while null and "" take
    // no room. A description differs in that it keeps its place when empty. Its rendered side
    // decides first: an empty rendered string means no description even though the value is
    // "text", and just a null falls back to the value. A GPS field that cannot be read as a number
    // shows "0".
    const Case cases[] = {
        {"a text", "summary", "summary", R"("Printer on fire")", "null", false, "plain", "Printer on fire"},
        {"no value", "customfield_1", "", "null", "null", false, "", ""},
        {"an empty text", "customfield_1", "", R"("")", "null", false, "", ""},
        {"zero is a value", "customfield_2", "", "0", "null", false, "plain", "0"},
        {"so is 0.0", "customfield_2", "", "0.0", "null", false, "plain", "0"},
        {"and -1", "customfield_2", "", "-1", "null", false, "plain", "-1"},
        {"a decimal", "customfield_2", "", "2.5", "null", false, "plain", "2.5"},
        {"no description", "description", "description", "null", "null", false, "noDescription", ""},
        {"an empty description", "description", "description", R"("")", R"("")", false, "noDescription", ""},
        {"an empty rendered description", "description", "description", R"("text")", R"("")", false, "noDescription", ""},
        {"a rendered description", "description", "description", R"("*b*")", R"("<p><b>b</b></p>")", false, "rendered",
         "<p><b>b</b></p>"},
        {"a description without HTML is its text", "description", "description", R"("words")", "null", false, "plain", "words"},
        {"a GPS latitude", "customfield_lat", "", R"("52.52")", "null", true, "gps", "52.52"},
        {"a GPS longitude as a number", "customfield_lon", "", "13.405", "null", true, "gps", "13.405"},
        {"a GPS field that is no number", "customfield_lat", "", R"("north")", "null", true, "gps", "0"},
        {"GPS switched off", "customfield_lat", "", R"("52.52")", "null", false, "plain", "52.52"},
        {"another field of a GPS site", "customfield_3", "", R"("52.52")", "null", true, "plain", "52.52"},
    };
    for (const Case &row : cases) {
        FieldViewer viewer;
        viewer.baseUrl = QStringLiteral("https://jira.example.com");
        viewer.gps = latitudeAndLongitude(row.gpsEnabled);
        const auto data = text_field_views::text(textEntry(row.id, row.system, row.value, row.rendered), viewer, textViewEnglish);
        // Presence must agree with the table in both directions. Stopping here on a mismatch also
        // keeps the reads below from using an empty result.
        ASSERT_EQ(data.has_value(), *row.form != 0) << row.name;
        if (!data)
            continue;
        const QString form = data->value(QStringLiteral("form")).toString();
        EXPECT_EQ(form, QString::fromLatin1(row.form)) << row.name;
        if (form == u"rendered") {
            EXPECT_EQ(data->value(QStringLiteral("html")).toString(), QString::fromLatin1(row.shown)) << row.name;
            // The rendered form carries the viewer's base URL along with the HTML.
            EXPECT_EQ(data->value(QStringLiteral("baseUrl")).toString(), viewer.baseUrl) << row.name;
        } else if (form == u"noDescription") {
            EXPECT_EQ(data->value(QStringLiteral("noDescription")).toString(), QStringLiteral("No Description")) << row.name;
        } else {
            EXPECT_EQ(data->value(QStringLiteral("body")).toString(), QString::fromLatin1(row.shown)) << row.name;
        }
    }
}

// Jira Software stores an epic's colour by name: the view shows the colour it names, Jira's
// blue for a name it does not know, and nothing for none.
TEST(TextFieldViewTest, AnEpicColourShowsAsTheColourItNames)
{
    struct Case
    {
        const char *value;
        // The layout is 0xAARRGGBB. The colours listed are opaque, so their top byte is FF and
        // none can be mistaken for the 0 that means no result.
        QRgb shown; // 0: the field takes no room
    };
    // Both naming styles, ghx-label-4 and color_9, are known. ghx-label-15 and purple are not and
    // share the fallback 0xFF2196F3; the empty string has no colour at all.
    const Case cases[] = {
        {R"("ghx-label-4")", 0xFF2A53CC}, {R"("ghx-label-14")", 0xFFDD350D}, {R"("ghx-label-1")", 0xFF243859},
        {R"("color_9")", 0xFFFA7353},     {R"("ghx-label-15")", 0xFF2196F3}, {R"("purple")", 0xFF2196F3},
        {R"("")", 0},
    };
    for (const Case &row : cases) {
        IssueFieldsWidget entry = textEntry("customfield_10104", "", row.value);
        // textEntry can set just the system name, so the schema is built here. Its custom type is
        // what selects the colour form: the same value without it stays plain text, as the end of
        // this test shows.
        model::InstanceFieldSchema schema;
        schema.type = QStringLiteral("string");
        schema.custom = QStringLiteral("com.pyxis.greenhopper.jira:gh-epic-color");
        entry.field.schema = schema;
        const auto data = text_field_views::text(entry, FieldViewer{}, textViewEnglish);
        ASSERT_EQ(data.has_value(), row.shown != 0) << row.value;
        if (!data)
            continue;
        EXPECT_EQ(data->value(QStringLiteral("form")).toString(), QStringLiteral("epicColor")) << row.value;
        // The map holds a QColor and not a name, so it is converted back before the comparison.
        EXPECT_EQ(data->value(QStringLiteral("color")).value<QColor>().rgba(), row.shown) << row.value;
        EXPECT_FALSE(data->contains(QStringLiteral("body"))) << row.value;
    }
    // A plain text field of the same value is its text.
    const auto plain = text_field_views::text(textEntry("customfield_1", "", R"("ghx-label-4")"), FieldViewer{}, textViewEnglish);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->value(QStringLiteral("body")).toString(), QStringLiteral("ghx-label-4"));
}

TEST(TextFieldViewTest, TheFirstStoredEntryConfiguresTheGpsFields)
{
    EXPECT_FALSE(text_field_views::gpsFieldsOf({}));
    // Both entries are complete and enabled, so the result depends on position alone: the ids of
    // the second must not be picked up or merged in.
    const std::vector<boost::json::object> stored{
        boost::json::parse(R"({"latitudeFieldId":"customfield_lat","longitudeFieldId":"customfield_lon","isGpsEnabled":true})").as_object(),
        boost::json::parse(R"({"latitudeFieldId":"customfield_9","longitudeFieldId":"customfield_8","isGpsEnabled":true})").as_object()};
    const auto gps = text_field_views::gpsFieldsOf(stored);
    ASSERT_TRUE(gps);
    EXPECT_EQ(gps->latitudeFieldId, QStringLiteral("customfield_lat"));
    EXPECT_EQ(gps->longitudeFieldId, QStringLiteral("customfield_lon"));
    EXPECT_TRUE(gps->enabled);
    EXPECT_TRUE(text_field_views::isGpsField(QStringLiteral("customfield_lon"), gps));
    EXPECT_FALSE(text_field_views::isGpsField(QStringLiteral("customfield_9"), gps));
    // Without isGpsEnabled the configuration is still returned, but switched off. Then even its
    // own latitude id a is not treated as a GPS field.
    const auto off = text_field_views::gpsFieldsOf({boost::json::parse(R"({"latitudeFieldId":"a","longitudeFieldId":"b"})").as_object()});
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->enabled);
    EXPECT_FALSE(text_field_views::isGpsField(QStringLiteral("a"), off));
}

TEST(TextFieldViewTest, TheMapOpensAtTheIssuesOwnPositionOrNotAtAll)
{
    struct Case
    {
        const char *name;
        const char *latitude;
        const char *longitude;
        bool enabled;
        // Empty means that no map opens, which is distinct from the valid point 0, 0.
        std::optional<std::pair<double, double>> point;
    };
    // Numbers and numeric strings both count as coordinates. Unlike the text form, which shows "0"
    // for "north", the map gets no point from such a value, so it cannot open at a place the issue
    // does not name.
    const Case cases[] = {
        {"both coordinates", R"("52.52")", "13.405", true, std::pair(52.52, 13.405)},
        {"zero is a coordinate", "0", "0.0", true, std::pair(0.0, 0.0)},
        {"no longitude", R"("52.52")", "null", true, std::nullopt},
        {"no latitude", "null", "13.405", true, std::nullopt},
        {"a latitude that is no number", R"("north")", "13.405", true, std::nullopt},
        {"GPS switched off", R"("52.52")", "13.405", false, std::nullopt},
    };
    for (const Case &row : cases) {
        // mapPoint gets the field values through this callback, by id. An id other than the
        // latitude's is answered with the longitude.
        const auto valueOf = [&row](const QString &id) {
            return boost::json::parse(id == u"customfield_lat" ? row.latitude : row.longitude);
        };
        EXPECT_EQ(text_field_views::mapPoint(latitudeAndLongitude(row.enabled), valueOf), row.point) << row.name;
    }
}

} // namespace
