/*
 * Checks how a table field's JSON becomes a grid of typed cells. coerceRows brings the accepted
 * value shapes to a list of flat rows, inferColumns picks keys and titles from those rows, kindOf
 * chooses one kind for a column, and cellOf turns a row's value into what that kind displays. The
 * last test runs view over a whole field, with titles taken from its rendered HTML. Throughout, a
 * key such as a may have companions a-name, a-obj and a-html, which add to its cell and are not
 * columns themselves.
 */
#include "screens/issue_details_screen/view/issue_fields/stagil_table.h"

#include "model/instance_field.h"

#include <boost/json.hpp>

#include <QVariantList>

#include <gtest/gtest.h>

using namespace stagil_table;

namespace {

// Runs rows through column inference and writes each column as key=title. A column that gets no
// title repeats its key, so "a=a" in an expectation means the titles were not used.
QStringList gridColumnKeys(const char *json, const QStringList &titles = {})
{
    QStringList keys;
    for (const Column &column : inferColumns(coerceRows(boost::json::parse(json)), titles))
        keys << column.key + QLatin1Char('=') + column.title;
    return keys;
}

// The column is fixed as c, so the row literals must use c, c-obj and c-html to have an effect.
ColumnKind gridKindIn(const char *rowsJson)
{
    return kindOf(QStringLiteral("c"), coerceRows(boost::json::parse(rowsJson)));
}

struct GridShapeCase
{
    const char *name;
    boost::json::value value;
    // The number of rows that should survive, not the number of entries in the value.
    qsizetype rows;
};

TEST(StagilTable, ValueShapesGiveRows)
{
    // Just the first of the three entries becomes a row: the second has no columns, and in the
    // third columns is a list instead of a map. Its six columns cover the different cell shapes
    // that are flattened below.
    const char *grid = R"({"rows":[{"columns":{"a":{"label":"L"},"b":{"value":"V"},"c":{"key":"K-1","summary":""},"d":[{"label":"x"},2],"e":null,"f":{"id":1}}},)"
                       R"({"noColumns":true},{"columns":[]}]})";
    // Text is parsed as JSON first and then treated like the value itself. Broken text, wrong
    // shapes and plain numbers give zero rows instead of an error, and entries of a list that are
    // not maps are skipped.
    const GridShapeCase cases[] = {
        {"list of maps", boost::json::parse(R"([{"a":1},"skip",{"b":2}])"), 2},
        {"grid of columns", boost::json::parse(grid), 1},
        {"grid as JSON text", boost::json::string(grid), 1},
        {"list as JSON text", boost::json::string(R"([{"a":1}])"), 1},
        {"text that is no JSON", boost::json::string("[{"), 0},
        {"map without rows", boost::json::parse(R"({"columns":{}})"), 0},
        {"rows that are no list", boost::json::parse(R"({"rows":{}})"), 0},
        {"a number", 5, 0},
    };
    for (const GridShapeCase &row : cases)
        EXPECT_EQ(coerceRows(row.value).size(), row.rows) << row.name;

    // Flattening replaces each column object by its label, value or key. A list becomes a list of
    // texts, so the number 2 turns into "2"; null stays null, and an object with none of the known
    // keys becomes its text form.
    const Row flat = coerceRows(boost::json::parse(grid)).front();
    EXPECT_EQ(flat.at("a"), boost::json::value("L"));
    EXPECT_EQ(flat.at("b"), boost::json::value("V"));
    EXPECT_EQ(flat.at("c"), boost::json::value("K-1")) << "the empty summary is dropped";
    EXPECT_EQ(flat.at("d"), boost::json::parse(R"(["x","2"])"));
    EXPECT_TRUE(flat.at("e").is_null());
    EXPECT_EQ(flat.at("f"), boost::json::value("{id: 1}"));
}

TEST(StagilTable, TextForms)
{
    // A double keeps its fraction even when it is zero, so 3 and 3.0 read differently, also inside
    // nested lists. Strings and map keys are written without quotes.
    const std::pair<const char *, const char *> cases[] = {
        {"3", "3"},           {"3.0", "3.0"},   {"2.5", "2.5"},       {"0.1", "0.1"},
        {"true", "true"},     {"null", "null"}, {R"("x")", "x"},      {R"([1,"a",[2.0]])", "[1, a, [2.0]]"},
        {R"({"a":1,"b":null})", "{a: 1, b: null}"},
    };
    for (const auto &[json, text] : cases)
        EXPECT_EQ(textForm(boost::json::parse(json)), QString::fromUtf8(text)) << json;
}

TEST(StagilTable, ColumnsInFirstMetOrderWithTitlesOnlyWhenTheyMatch)
{
    // field-1-name is a companion and gives no column. field-2 is in both rows but listed once,
    // and field-3 is appended when the second row brings it.
    EXPECT_EQ(gridColumnKeys(R"([{"field-1":"a","field-1-name":["x"],"field-2":1},{"field-2":2,"field-3":true}])"),
              QStringList({"field-1=field-1", "field-2=field-2", "field-3=field-3"}));
    // One numbered key is enough to drop other. The order is that of first meeting: a plain text
    // sort would put field-10 before field-2.
    EXPECT_EQ(gridColumnKeys(R"([{"field-2":1,"other":2},{"field-10":3}])"), QStringList({"field-2=field-2", "field-10=field-10"}))
        << "numbered keys alone when there are any";
    // Companions are skipped even when they are empty, and the empty row in the middle adds
    // nothing.
    EXPECT_EQ(gridColumnKeys(R"([{"a":1,"a-name":[],"a-obj":{},"a-html":"","b":2},{},{"c":3}])"), QStringList({"a=a", "b=b", "c=c"}));
    EXPECT_EQ(gridColumnKeys(R"([{"a":1,"b":2}])", {"First", "Second"}), QStringList({"a=First", "b=Second"}));
    EXPECT_EQ(gridColumnKeys(R"([{"a":1,"b":2,"c":3,"d":4}])", {"One", "Two", "Three"}), QStringList({"a=a", "b=b", "c=c", "d=d"}))
        << "three titles over four columns are ignored";
    EXPECT_TRUE(gridColumnKeys(R"([{}])").isEmpty());
}

TEST(StagilTable, HeaderTitlesFromTheRenderedHeading)
{
    // Four heading cells give two titles: the blank one and the one holding just &nbsp; are
    // dropped, and the th in the body is not read. Inside a title the tags go and &nbsp; becomes
    // an ordinary space.
    EXPECT_EQ(headerTitles(QStringLiteral("<table><thead class=\"h\">\n<tr><th>Name</th><th><b>Due</b>&nbsp;date</th><th> </th><th>&nbsp;</th>"
                                          "</tr></thead><tbody><tr><th>Not a title</th></tr></tbody></table>")),
              QStringList({"Name", "Due date"}));
    EXPECT_TRUE(headerTitles(QStringLiteral("<table><tr><th>A</th></tr></table>")).isEmpty()) << "no heading";
    EXPECT_TRUE(headerTitles(QStringLiteral("<THEAD><th>A</th></THEAD>")).isEmpty()) << "tags match by case";
    EXPECT_TRUE(headerTitles({}).isEmpty());
    EXPECT_EQ(stripHtml(QStringLiteral(" <p>a <i>b</i></p> ")), QStringLiteral("a b"));
}

// The rows are JSON text for the column c, and kind is the one expected for the column as a whole.
struct GridKindCase
{
    const char *name;
    const char *rows;
    ColumnKind kind;
};

TEST(StagilTable, AColumnTakesTheStrongestKindOfItsRows)
{
    // Rows compete and their order does not matter: a date beats the number 3 before it, and a
    // date-time beats both the date before it and the number 4 after it. An issue wins over a
    // checkbox and a list. Companions count only with usable content, so an empty user list or
    // HTML without a tag leaves the column as text.
    const GridKindCase cases[] = {
        {"nothing known", R"([{"c":null},{}])", ColumnKind::text},
        {"text", R"([{"c":"x"}])", ColumnKind::text},
        {"boolean", R"([{"c":false}])", ColumnKind::checkbox},
        {"list", R"([{"c":["a"]}])", ColumnKind::multiselect},
        {"list before users", R"([{"c":["a"],"c-obj":[{"displayName":"A"}]}])", ColumnKind::multiselect},
        {"users", R"([{"c":"a","c-obj":[{"avatarUrl":"u"}]}])", ColumnKind::users},
        {"empty user list", R"([{"c":"a","c-obj":[]}])", ColumnKind::text},
        {"issue", R"([{"c":"K-1","c-obj":{"key":"K-1","summary":"S"}}])", ColumnKind::issue},
        {"number", R"([{"c":2.5}])", ColumnKind::number},
        {"date over number", R"([{"c":3},{"c":"2026-03-12"}])", ColumnKind::date},
        {"date-time over date", R"([{"c":"2026-03-12"},{"c":"2026-03-12T10:00:00"},{"c":4}])", ColumnKind::datetime},
        {"rich text", R"([{"c":"x","c-html":"<b>x</b>"}])", ColumnKind::richtext},
        {"html without a tag is text", R"([{"c":"x","c-html":"x &amp; y"}])", ColumnKind::text},
        {"issue over all", R"([{"c":true},{"c":"K","c-obj":{"key":"K","summary":"S"}},{"c":["a"]}])", ColumnKind::issue},
    };
    for (const GridKindCase &row : cases)
        EXPECT_EQ(gridKindIn(row.rows), row.kind) << row.name;
}

TEST(StagilTable, CellsByKind)
{
    // The keys without a companion test the fallbacks: l has no l-name, and i-obj has no key of
    // its own.
    const Row row = boost::json::parse(R"({"m":["a","b","c","d"],"m-name":["A","B","C","D"],"l":["x",{"k":1}],"n":3.0,
        "u":"x","u-obj":[{"displayName":"Ann","avatarUrl":"https://i.example.com/a.svg"},{"name":"bob"}],
        "i":"K-2","i-obj":{"summary":"Fix it","avatarUrl":"https://i.example.com/t.png"},"r":"","r-html":"<p>Hi <b>there</b></p>",
        "b":true,"s":null})").as_object();
    // The kind is passed in and not inferred, so a cell can also be asked for a kind that does not
    // suit its value, as with u read as a checkbox below.
    const auto cell = [&](const char *key, ColumnKind kind) { return cellOf(row, Column{QString::fromLatin1(key), {}, kind}); };
    // One name is shown and the others are counted: four names give the chip A and +3.
    EXPECT_EQ(cell("m", ColumnKind::multiselect).value("chip"), QStringLiteral("A"));
    EXPECT_EQ(cell("m", ColumnKind::multiselect).value("more"), QStringLiteral("+3"));
    EXPECT_EQ(cell("l", ColumnKind::multiselect).value("chip"), QStringLiteral("x")) << "names from the values";
    EXPECT_EQ(cell("l", ColumnKind::multiselect).value("more"), QStringLiteral("+1"));
    EXPECT_EQ(cell("s", ColumnKind::multiselect).value("chip"), QString()) << "no names";
    EXPECT_EQ(cell("n", ColumnKind::number).value("text"), QStringLiteral("3.0"));
    EXPECT_EQ(cell("s", ColumnKind::text).value("text"), QString());
    const QVariantList users = cell("u", ColumnKind::users).value("users").toList();
    // The second user is not listed but counted in more. The size must hold before front() is
    // used.
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.front().toMap().value("name"), QStringLiteral("Ann"));
    // The .svg address gets ?format=png added, while the issue's .png avatar below stays as it is.
    EXPECT_EQ(users.front().toMap().value("avatar"), QStringLiteral("https://i.example.com/a.svg?format=png"));
    EXPECT_EQ(cell("u", ColumnKind::users).value("more"), QStringLiteral("+1"));
    EXPECT_EQ(cell("i", ColumnKind::issue).value("text"), QStringLiteral("K-2 - Fix it")) << "the key from the value";
    EXPECT_EQ(cell("i", ColumnKind::issue).value("avatar"), QStringLiteral("https://i.example.com/t.png"));
    // The text comes from r-html with its tags removed, although r itself is empty.
    EXPECT_EQ(cell("r", ColumnKind::richtext).value("text"), QStringLiteral("Hi there"));
    EXPECT_TRUE(cell("b", ColumnKind::checkbox).value("checked").toBool());
    EXPECT_FALSE(cell("u", ColumnKind::checkbox).value("checked").toBool());
}

TEST(StagilTable, TheViewIsEmptyWithoutRowsOrColumns)
{
    model::InstanceField field;
    field.name = QStringLiteral("Parts");
    // There is a row here, but its one key is a companion, so no column is left.
    field.value = boost::json::parse(R"([{"a-name":["x"]}])");
    EXPECT_FALSE(view(field)) << "no column";
    field.value = boost::json::parse("[]");
    EXPECT_FALSE(view(field)) << "no row";
    // The second row lacks b on purpose, to show that it still gets a cell for that column.
    field.value = boost::json::parse(R"([{"a":1,"b":"x"},{"a":2}])");
    // Two headings match the two inferred columns a and b, so they replace the keys as titles.
    field.renderedValue = boost::json::string("<table><thead><tr><th>Count</th><th>Note</th></tr></thead></table>");
    const auto shown = view(field);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value("title"), QStringLiteral("Parts"));
    const QVariantList columns = shown->value("columns").toList();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].toMap().value("title"), QStringLiteral("Count"));
    EXPECT_EQ(columns[0].toMap().value("kind"), QStringLiteral("number"));
    const QVariantList rows = shown->value("rows").toList();
    ASSERT_EQ(rows.size(), 2);
    // Cells are found by position, so a row must keep a place for a missing value or later cells
    // would slide under the wrong column.
    EXPECT_EQ(rows[1].toList()[1].toMap().value("text"), QString()) << "a missing cell is empty";
}

} // namespace
