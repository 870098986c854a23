#include "core_widgets/rich_text/css_style.h"
#include "core_widgets/rich_text/embed_sources.h"
#include "core_widgets/rich_text/link_url_check.h"
#include "core_widgets/rich_text/mention_trigger.h"
#include "core_widgets/rich_text/table_builder.h"
#include "core_widgets/rich_text/text_colors.h"
#include "core_widgets/rich_text/toolbar_option.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

TEST(LinkUrlCheck, AcceptsWebAddressesTheWayTheDialogTakesThem)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"ftp://files.example.org", true},
        {"https://EXAMPLE.com", true},
        {"https://example.COM", false},
        {"https://example.c", false},
        {"https://example", false},
        {"https://a---b.example.com", false},
        {"https://a--b.example.com", true},
        {"https://-a.example.com", false},
        {"https://a..example.com", false},
        {"https://example.com:0", false},
        {"https://example.com:65535", true},
        {"https://example.com:65536", false},
        {"https://example.com:", false},
        {"https://example.com:8o", false},
        {"https://user:secret@example.com", true},
        {"https://:secret@example.com", false},
        {"https://user@example.com", true},
        {"https://[::1]:8080/x", true},
        {"https://[2001:db8::1]", true},
        {"https://[not-an-address]", false},
        {"https://192.168.0.1:8080", true},
        {"https://300.1.1.1", false},
        {"http://localhost:3000", true},
        {"https://example.com/a b", false},
        {"https://example.com/?q=a b", false},
        {"https://exa mple.com", false},
        {"gopher://example.com", false},
        {"mailto:someone@example.com", false},
        {"", false},
    };
    for (const auto &[url, valid] : cases)
        EXPECT_EQ(isValidLinkUrl(QString::fromLatin1(url)), valid) << url;
    EXPECT_FALSE(isValidLinkUrl(QLatin1String("https://example.com/") + QString(2070, QLatin1Char('a'))));
}

TEST(LinkUrlCheck, TheDialogPutsHttpsBeforeALinkWithoutIt)
{
    const struct
    {
        const char *text;
        const char *link;
        std::optional<QString> applied;
    } cases[] = {
        {"docs", "example.com", QStringLiteral("https://example.com")},
        {"docs", "http://example.com/x", QStringLiteral("http://example.com/x")},
        {"docs", "example.COM", std::nullopt},
        {"", "example.com", std::nullopt},
        {"docs", "", std::nullopt},
        // Another scheme becomes a host with a port that is no number.
        {"docs", "ftp://example.com", std::nullopt},
        {"mail", "mailto:someone", std::nullopt},
        // The link is checked as typed: a blank around it keeps OK disabled.
        {"docs", "example.com ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(linkToApply(QString::fromLatin1(c.text), QString::fromLatin1(c.link)), c.applied) << c.link;
}

TEST(CssStyle, LengthsAreMeasuredAgainstTheScreenAndTheText)
{
    const CssMetrics metrics{400, 800, 1.5};
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"", std::nullopt},    {"  ", std::nullopt}, {"120", 120},       {" 12.5 ", 12.5}, {"100px", 100},
        {"50vw", 200},         {"25vh", 200},        {"2em", 3},         {"2rem", 3},      {"10%", std::nullopt},
        {"wide", std::nullopt}, {"xpx", std::nullopt}, {"12pt", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseCssPropertyAsDouble(QString::fromLatin1(text), metrics), expected) << text;
}

TEST(CssStyle, StyleTextsGiveSizeMarginAndAlignment)
{
    const CssMetrics metrics{400, 800, 1};
    const struct
    {
        const char *attributes;
        ElementAttributes expected;
    } cases[] = {
        {R"({})", {{}, std::nullopt, EmbedAlignment::Center}},
        {R"({"width":"300","height":"10vh"})", {{300, 80}, std::nullopt, EmbedAlignment::Center}},
        {R"({"style":"width: 100px; height: 50px; alignment: topLeft; margin: 8"})",
         {{100, 50}, 8, EmbedAlignment::TopLeft}},
        {R"({"width":"300","style":"height: 20; margin: wide; alignment: sideways; bad; a:b:c"})",
         {{300, 20}, std::nullopt, EmbedAlignment::Center}},
        {R"({"style":{"width":"200.0","height":"200.0"}})", {{200, 200}, std::nullopt, EmbedAlignment::Center}},
        {R"({"style":"alignment: bottomRight; width: 10%"})", {{}, std::nullopt, EmbedAlignment::BottomRight}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getElementAttributes(boost::json::parse(c.attributes).as_object(), metrics), c.expected)
            << c.attributes;

    const QMap<QString, QString> parsed = parseCssString(QStringLiteral(" width : 1 ; url: http://x; width: 2;;"));
    EXPECT_EQ(parsed, (QMap<QString, QString>{{QStringLiteral("width"), QStringLiteral("2")}}));
}

TEST(CssStyle, TheAttachmentStyleGetsItsNewSize)
{
    const struct
    {
        const char *style;
        double width;
        double height;
        const char *expected;
    } cases[] = {
        {"alignment: center", 120, 80, "alignment: center; width: 120.0; height: 80.0; "},
        {"height: 5; margin: 4; width: 9", 200, 100.5, "height: 100.5; margin: 4; width: 200.0; "},
        {"", 100, 100, "width: 100.0; height: 100.0; "},
        {"no colon; url: http://x", 1, 2, "url: http://x; width: 1.0; height: 2.0; "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(replaceStyleStringWithSize(QString::fromLatin1(c.style), c.width, c.height),
                  QString::fromLatin1(c.expected))
            << c.style;
}

TEST(EmbedSources, TellsBase64WebAndYouTubeSourcesApart)
{
    const std::pair<const char *, bool> base64[] = {
        {"abcd", true}, {"ab==", true}, {"abc=", true}, {"aGVsbG8gd29ybGQ=", true}, {"", false},
        {"abc", false}, {"a===", false}, {"ab=c", false}, {"ab cd", false}, {"abcd+/AB", true},
    };
    for (const auto &[text, expected] : base64)
        EXPECT_EQ(isBase64(QString::fromLatin1(text)), expected) << text;
    EXPECT_FALSE(isImageBase64(QStringLiteral("http://abcd")));
    EXPECT_TRUE(isImageBase64(QStringLiteral("abcd")));

    const std::pair<const char *, bool> web[] = {
        {"https://jira.example/a.png", true}, {" HTTP://jira.example ", true}, {"ftp://jira.example", false},
        {"/var/files/a.png", false},          {"assets/Icons/pdf.png", false}, {"http://[bad", false},
    };
    for (const auto &[text, expected] : web)
        EXPECT_EQ(isHttpBasedUrl(QString::fromLatin1(text)), expected) << text;

    const std::pair<const char *, bool> youTube[] = {
        {"https://www.youtube.com/watch?v=abc", true}, {"https://youtube.com/watch?v=abc", true},
        {"https://youtu.be/abc", true},                {"https://www.youtu.be/abc", true},
        {"https://m.youtube.com/watch?v=abc", false},  {"https://vimeo.com/1", false},
        {"https://youtube.com.evil.example/x", false}, {"http://[bad", false},
    };
    for (const auto &[text, expected] : youTube)
        EXPECT_EQ(isYouTubeUrl(QString::fromLatin1(text)), expected) << text;

    EXPECT_EQ(standardizeImageUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")), QStringLiteral("iVBORw0KGgo="));
    EXPECT_EQ(standardizeImageUrl(QStringLiteral("data:image/png;base64,abcd,rest")), QStringLiteral("abcd"));
    EXPECT_EQ(standardizeImageUrl(QStringLiteral("data:image/png;base64")), QString());
    EXPECT_EQ(standardizeImageUrl(QStringLiteral("/var/files/a.png")), QStringLiteral("/var/files/a.png"));
}

TEST(EmbedSources, FilePicturesFollowTheEnding)
{
    const std::pair<const char *, FileEmbedIcon> cases[] = {
        {"/f/REPORT.PDF", FileEmbedIcon::Pdf},  {"/f/a.docx", FileEmbedIcon::Word},
        {"/f/a.doc", FileEmbedIcon::Word},      {"/f/a.docs", FileEmbedIcon::Word},
        {"/f/a.ppt", FileEmbedIcon::PowerPoint}, {"/f/a.xlsx", FileEmbedIcon::Excel},
        {"/f/a.txt", FileEmbedIcon::Generic},   {"", FileEmbedIcon::Generic},
    };
    for (const auto &[path, icon] : cases)
        EXPECT_EQ(fileEmbedIcon(QString::fromLatin1(path)), icon) << path;
}

TEST(EmbedSources, LocalPicturesOnlyFromTheAppsFolders)
{
    const QTemporaryDir root;
    const QString cache = root.filePath(QStringLiteral("cache"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(cache);
    QDir().mkpath(elsewhere);
    QFile(cache + QStringLiteral("/pasted.png")).open(QIODevice::WriteOnly);
    QFile(elsewhere + QStringLiteral("/secret.png")).open(QIODevice::WriteOnly);
    QFile::link(elsewhere + QStringLiteral("/secret.png"), cache + QStringLiteral("/link.png"));
    const QStringList appFolders{cache};

    const std::pair<QString, ImageSourceKind> cases[] = {
        {cache + QStringLiteral("/pasted.png"), ImageSourceKind::LocalFile},
        {QUrl::fromLocalFile(cache + QStringLiteral("/pasted.png")).toString(), ImageSourceKind::LocalFile},
        {elsewhere + QStringLiteral("/secret.png"), ImageSourceKind::Refused},
        {cache + QStringLiteral("/../elsewhere/secret.png"), ImageSourceKind::Refused},
        {cache + QStringLiteral("/link.png"), ImageSourceKind::Refused},
        {cache, ImageSourceKind::Refused},
        {QStringLiteral("relative/a.png"), ImageSourceKind::Refused},
        {QStringLiteral("https://jira.example/a.png"), ImageSourceKind::Network},
        {QStringLiteral("abcd"), ImageSourceKind::Base64},
        {QStringLiteral("assets/Icons/pdf.png"), ImageSourceKind::Asset},
    };
    for (const auto &[source, kind] : cases)
        EXPECT_EQ(imageSourceKind(source, appFolders), kind) << source.toStdString();
}

TEST(EmbedSources, VideosPlayFromTheWebAfterAFetchOrFromTheAppsFolders)
{
    const QTemporaryDir root;
    const QString cache = root.filePath(QStringLiteral("cache"));
    QDir().mkpath(cache);
    QFile(cache + QStringLiteral("/clip.mp4")).open(QIODevice::WriteOnly);
    QFile(root.filePath(QStringLiteral("clip.mp4"))).open(QIODevice::WriteOnly);
    const QStringList appFolders{cache};

    const std::pair<QString, VideoSourceKind> cases[] = {
        {QStringLiteral("https://youtu.be/dQw4w9WgXcQ"), VideoSourceKind::YouTube},
        {QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"), VideoSourceKind::YouTube},
        // YouTube's mobile host is another site: a plain video.
        {QStringLiteral("https://m.youtube.com/watch?v=dQw4w9WgXcQ"), VideoSourceKind::Network},
        {QStringLiteral("https://jira.example/secure/attachment/10100/clip.mp4"), VideoSourceKind::Network},
        {QStringLiteral("HTTP://jira.example/clip.mp4"), VideoSourceKind::Network},
        {cache + QStringLiteral("/clip.mp4"), VideoSourceKind::LocalFile},
        {QUrl::fromLocalFile(cache + QStringLiteral("/clip.mp4")).toString(), VideoSourceKind::LocalFile},
        {root.filePath(QStringLiteral("clip.mp4")), VideoSourceKind::Refused},
        {QStringLiteral("ftp://jira.example/clip.mp4"), VideoSourceKind::Refused},
        {QStringLiteral("abcd"), VideoSourceKind::Refused},
        {QStringLiteral("assets/clip.mp4"), VideoSourceKind::Refused},
        {QString(), VideoSourceKind::Refused},
    };
    for (const auto &[source, kind] : cases)
        EXPECT_EQ(videoSourceKind(source, appFolders), kind) << source.toStdString();
}

TEST(TextColors, ColourTextsReadAsArgb)
{
    const std::pair<const char *, std::optional<quint32>> cases[] = {
        {"", std::nullopt},          {"#de350b", 0xFFDE350Bu},    {"#DEDE350B", 0xDEDE350Bu},
        {"FF2196F3", 0xFF2196F3u},   {"#fff", std::nullopt},      {"#ffffff", 0xFFFFFFFFu},
        {"#gg0000", std::nullopt},   {"##de350b", 0xFFDE350Bu},   {"#0x1234", std::nullopt},
        {"#de350b00ff", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(stringToColor(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(colorToHex(textColorPalette()[7]), QStringLiteral("#DEDE350B"));
    EXPECT_EQ(colorToHex(textColorPalette()[0]), QStringLiteral("#FF000000"));
    EXPECT_EQ(colorToHex(0x0000000Au), QStringLiteral("#0000000A"));
}

TEST(MentionTrigger, TheWordAfterTheLastAtBeforeTheCaret)
{
    const QString mention(QChar(0xFFFC));
    const struct
    {
        QString text;
        qsizetype caret;
        std::optional<MentionWord> expected;
    } cases[] = {
        {QStringLiteral("@\n"), 1, MentionWord{0, QString()}},
        {QStringLiteral("\n"), 0, std::nullopt},
        {QStringLiteral("@ann\n"), 0, std::nullopt},
        {QStringLiteral("hi @an\n"), 6, MentionWord{3, QStringLiteral("an")}},
        {QStringLiteral("hi @ann lee\n"), 11, std::nullopt},
        {QStringLiteral("hi @ann\tx\n"), 9, std::nullopt},
        {QStringLiteral("mail ann@example.com\n"), 20, MentionWord{8, QStringLiteral("example.com")}},
        {QStringLiteral("no at here\n"), 5, std::nullopt},
        {mention + QStringLiteral(" done\n"), 6, std::nullopt},
        {QStringLiteral("@a @b\n"), 5, MentionWord{3, QStringLiteral("b")}},
        {QStringLiteral("@ann\nx\n"), 6, std::nullopt},
        {QStringLiteral("@ann"), 9, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mentionWordAt(c.text, c.caret), c.expected) << c.text.toStdString() << " at " << c.caret;
}

TEST(TableBuilder, NewTablesGetNamedColumnsAndHeaderCells)
{
    const struct
    {
        int rows;
        int columns;
        bool headerRow;
        bool headerColumn;
        const char *expected;
    } cases[] = {
        {2, 3, true, false, R"({"columns":[{"name":"Column 1","index":0,"isHeader":false},
            {"name":"Column 2","index":1,"isHeader":false},{"name":"Column 3","index":2,"isHeader":false}],
            "rows":[{"index":0,"isHeader":true},{"index":1,"isHeader":false}],
            "cells":{"0_0":{"content":"Header 1","isHeader":true},"0_1":{"content":"Header 2","isHeader":true},
                     "0_2":{"content":"Header 3","isHeader":true},"1_0":{"content":"","isHeader":false},
                     "1_1":{"content":"","isHeader":false},"1_2":{"content":"","isHeader":false}},
            "hasHeaderRow":true,"hasHeaderColumn":false})"},
        {2, 2, true, true, R"({"columns":[{"name":"Header","index":0,"isHeader":true},
            {"name":"Column 2","index":1,"isHeader":false}],
            "rows":[{"index":0,"isHeader":true},{"index":1,"isHeader":false}],
            "cells":{"0_0":{"content":"","isHeader":true},"0_1":{"content":"Header 2","isHeader":true},
                     "1_0":{"content":"Row 2","isHeader":true},"1_1":{"content":"","isHeader":false}},
            "hasHeaderRow":true,"hasHeaderColumn":true})"},
        {0, 3, false, false, R"({"columns":[{"name":"Column 1","index":0,"isHeader":false},
            {"name":"Column 2","index":1,"isHeader":false},{"name":"Column 3","index":2,"isHeader":false}],
            "rows":[],"cells":{},"hasHeaderRow":false,"hasHeaderColumn":false})"},
        {2, 0, true, true, R"({"columns":[],"rows":[{"index":0,"isHeader":true},{"index":1,"isHeader":false}],
            "cells":{},"hasHeaderRow":true,"hasHeaderColumn":true})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(buildInsertTable(c.rows, c.columns, c.headerRow, c.headerColumn), boost::json::parse(c.expected))
            << c.rows << "x" << c.columns;
    // However it is asked for, a table stays within the bound.
    const boost::json::object huge = buildInsertTable(1000000, 500, false, false);
    EXPECT_EQ(huge.at("rows").as_array().size(), size_t(maxTableCount));
    EXPECT_EQ(huge.at("columns").as_array().size(), size_t(maxTableCount));
}

TEST(TableBuilder, DialogFieldsGiveCountsFromZeroToTheBound)
{
    const struct
    {
        const char *text;
        TableDialogKind kind;
        std::optional<int> count;
    } cases[] = {
        {"3", TableDialogKind::Description, 3},   {" 0 ", TableDialogKind::ServiceDesk, 0},
        {"100", TableDialogKind::Software, 100},  {"101", TableDialogKind::Description, std::nullopt},
        {"101", TableDialogKind::Software, std::nullopt}, {"-1", TableDialogKind::Software, std::nullopt},
        {"", TableDialogKind::Description, std::nullopt}, {"two", TableDialogKind::ServiceDesk, std::nullopt},
        {"2.5", TableDialogKind::Software, 3},    {"", TableDialogKind::Software, 3},
        {"99999999999", TableDialogKind::Software, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableCountFromField(QString::fromLatin1(c.text), c.kind), c.count) << c.text;
}

TEST(TableBuilder, CellsAreShownAndEditedInTheMapItself)
{
    boost::json::object table = boost::json::parse(R"({"columns":[{},{},{}],"rows":[{},{}],"hasHeaderRow":true,
        "cells":{"0_0":{"content":"Name","isHeader":false},"0_1":"plain","1_2":{"content":"x","isHeader":false,"w":1}}})")
                                    .as_object();
    EXPECT_EQ(tablePlainText(table), QStringLiteral("[Table: 2x3]"));
    EXPECT_EQ(tablePlainText(boost::json::parse(R"({"rows":[]})")), QStringLiteral("[Table]"));
    EXPECT_EQ(tablePlainText(boost::json::value("x")), QStringLiteral("[Table]"));

    // The cell's own flag sets its weight; its place sets the shade.
    EXPECT_EQ(tableCellView(table, 0, 0), (TableCellView{QStringLiteral("Name"), false, true}));
    EXPECT_EQ(tableCellView(table, 0, 1), (TableCellView{QStringLiteral("plain"), true, true}));
    EXPECT_EQ(tableCellView(table, 1, 0), (TableCellView{QString(), false, false}));

    updateCellValue(table, 1, 2, QStringLiteral("Total"));
    updateCellValue(table, 1, 0, QStringLiteral("new"));
    updateCellValue(table, 0, 1, QStringLiteral("was text"));
    EXPECT_EQ(table.at("cells"), boost::json::parse(R"({"0_0":{"content":"Name","isHeader":false},
        "0_1":{"content":"was text","isHeader":false},"1_2":{"content":"Total","isHeader":false,"w":1},
        "1_0":{"content":"new","isHeader":false}})"));

    boost::json::object withoutCells{{"rows", boost::json::array{}}};
    updateCellValue(withoutCells, 0, 0, QStringLiteral("a"));
    EXPECT_EQ(withoutCells.at("cells"), boost::json::parse(R"({"0_0":{"content":"a","isHeader":false}})"));
}

TEST(TableBuilder, AnEditedCellLosesTheRunsReadFromJira)
{
    boost::json::object table = boost::json::parse(
        R"({"cells":{"0_0":{"content":"bold","isHeader":false,"runs":[{"insert":"bold","attributes":{"bold":true}}]}}})")
                                    .as_object();
    updateCellValue(table, 0, 0, QStringLiteral("plain"));
    EXPECT_EQ(table.at("cells").at("0_0"), boost::json::parse(R"({"content":"plain","isHeader":false})"));
}

TEST(TableBuilder, ColumnsTakeTheirOwnWidthAndBadTablesAreTold)
{
    const boost::json::object table =
        boost::json::parse(R"({"columns":[{"width":120.5},{},{"width":40}],"rows":[],"cells":{}})").as_object();
    // A whole number is no width of the column's own.
    EXPECT_EQ(tableColumnWidths(table, 80), (std::vector<double>{120.5, 80, 80}));
    EXPECT_EQ(tableColumnAt({120.5, 80, 80}, 0), 0);
    EXPECT_EQ(tableColumnAt({120.5, 80, 80}, 120.4), 0);
    EXPECT_EQ(tableColumnAt({120.5, 80, 80}, 120.5), 1);
    EXPECT_EQ(tableColumnAt({120.5, 80, 80}, 280.4), 2);
    EXPECT_EQ(tableColumnAt({120.5, 80, 80}, 280.5), -1);

    EXPECT_TRUE(isDrawableTable(table));
    for (const char *bad : {R"("x")", R"({"columns":[],"rows":[]})", R"({"columns":{},"rows":[],"cells":{}})",
                            R"({"columns":[],"rows":2,"cells":{}})", R"({"columns":[],"rows":[],"cells":[]})"})
        EXPECT_FALSE(isDrawableTable(boost::json::parse(bad))) << bad;
}

TEST(ToolBarOption, ProjectTypesPickTheWritingPage)
{
    const std::pair<const char *, ToolBarOption> cases[] = {
        {"service_desk", ToolBarOption::ServiceDesk}, {"software", ToolBarOption::Software},
        {"business", ToolBarOption::Software},        {"product_discovery", ToolBarOption::Description},
        {"description", ToolBarOption::Description},  {"", ToolBarOption::Description},
        {"Software", ToolBarOption::Description},     {"service_desk ", ToolBarOption::Description},
    };
    for (const auto &[key, option] : cases)
        EXPECT_EQ(toolBarOptionFromString(QString::fromLatin1(key)), option) << key;
}

} // namespace
