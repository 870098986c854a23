#include "core_widgets/rich_text/block_embed.h"
#include "core_widgets/rich_text/delta.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

namespace {

boost::json::value parsed(const char *text)
{
    return boost::json::parse(text);
}

TEST(Delta, TextRunsWithEqualAttributesJoinAndEmptyTextsAddNothing)
{
    Delta delta;
    delta.push(QStringLiteral("Hello"));
    delta.push(QStringLiteral(" world"), {}); // no map and an empty map are the same
    delta.push(QString());
    delta.push(QStringLiteral("bold"), {{"bold", true}});
    delta.push(QStringLiteral("er"), {{"bold", true}});
    delta.push(boost::json::object{{"image", "a.png"}});
    delta.push(boost::json::object{{"image", "b.png"}}); // embeds never join
    delta.push(QStringLiteral("\n"));
    EXPECT_EQ(boost::json::value(delta.toJson()), parsed(R"([{"insert":"Hello world"},
        {"insert":"bolder","attributes":{"bold":true}},
        {"insert":{"image":"a.png"}},{"insert":{"image":"b.png"}},{"insert":"\n"}])"));
}

TEST(Delta, AMapPushedByReferenceJoinsLikeAnyOtherAndStaysTheCallers)
{
    const boost::json::object bold{{"bold", true}};
    const boost::json::object italic{{"italic", true}};
    Delta delta;
    delta.push(QStringLiteral("a"), bold);
    delta.push(QStringLiteral("b"), bold);
    delta.push(QString(), italic);
    delta.push(QStringLiteral("c"), italic);
    delta.push(boost::json::object{{"image", "x.png"}}, bold);
    delta.push(QStringLiteral("d"), bold); // an embed is never joined to
    EXPECT_EQ(boost::json::value(delta.toJson()), parsed(R"([{"insert":"ab","attributes":{"bold":true}},
        {"insert":"c","attributes":{"italic":true}},{"insert":{"image":"x.png"},"attributes":{"bold":true}},
        {"insert":"d","attributes":{"bold":true}}])"));
    EXPECT_EQ(bold, (boost::json::object{{"bold", true}}));
}

TEST(Delta, AnAppendedPartJoinsThroughItsFirstOperation)
{
    Delta part;
    part.push(QStringLiteral("b"));
    part.push(QStringLiteral("c"), {{"italic", true}});
    Delta tail;
    tail.push(QStringLiteral("d"));
    part.append(tail); // "d" after an italic run stays a run of its own
    part.push(QStringLiteral("e"));

    Delta delta;
    delta.push(QStringLiteral("a"));
    delta.append(part);
    delta.append(Delta());
    EXPECT_EQ(boost::json::value(delta.toJson()), parsed(R"([{"insert":"ab"},
        {"insert":"c","attributes":{"italic":true}},{"insert":"de"}])"));
}

TEST(Delta, EmbedObjectsWriteTheirKindAndData)
{
    const auto user = parsed(R"({"name":"jdoe","accountId":"","displayName":"John Doe"})");
    Delta delta;
    delta.push(std::make_shared<AssigneeBlockEmbed>(user));
    delta.push(std::make_shared<VoiceNoteBlockEmbed>(boost::json::value("/tmp/note.aac")), {{"audio", "note.aac"}});
    delta.push(std::make_shared<DocxBlockEmbed>(boost::json::value("/tmp/spec.docx")));
    EXPECT_EQ(boost::json::value(delta.toJson()), parsed(R"([
        {"insert":{"assignee":{"name":"jdoe","accountId":"","displayName":"John Doe"}}},
        {"insert":{"voice":"/tmp/note.aac"},"attributes":{"audio":"note.aac"}},
        {"insert":{"docx":"/tmp/spec.docx"}}])"));
}

TEST(TableBlockEmbed, StampsAMissingOrNullIdAndKeepsAGivenOne)
{
    for (const char *start : {R"({"columns":[],"rows":[]})", R"({"columns":[],"rows":[],"tableId":null})"}) {
        auto table = std::make_shared<boost::json::object>(parsed(start).as_object());
        const TableBlockEmbed embed(table, 1700000000123);
        const QString id = QString::fromStdString(std::string(table->at("tableId").as_string()));
        EXPECT_TRUE(id.startsWith(QLatin1String("1700000000123_"))) << id.toStdString();
        bool numeric = false;
        id.mid(14).toULongLong(&numeric);
        EXPECT_TRUE(numeric) << id.toStdString();
    }
    // Two tables made at the same moment still get ids of their own.
    auto first = std::make_shared<boost::json::object>();
    auto second = std::make_shared<boost::json::object>();
    const TableBlockEmbed one(first, 5);
    const TableBlockEmbed two(second, 5);
    EXPECT_NE(first->at("tableId"), second->at("tableId"));

    auto kept = std::make_shared<boost::json::object>(parsed(R"({"tableId":"1_2"})").as_object());
    const TableBlockEmbed embed(kept, 99);
    EXPECT_EQ(kept->at("tableId"), "1_2");
}

TEST(TableBlockEmbed, TheDocumentSharesTheTableMapItWasMadeFrom)
{
    auto table = std::make_shared<boost::json::object>(
        parsed(R"({"cells":{"0_0":{"content":"old","isHeader":false}},"tableId":"7_1"})").as_object());
    Delta delta;
    delta.push(std::make_shared<TableBlockEmbed>(table, 0));
    const Delta copy = delta;
    (*table)["cells"].as_object()["0_0"].as_object()["content"] = "new";
    const auto expected = parsed(R"([{"insert":{"table":{"cells":{"0_0":{"content":"new","isHeader":false}},
        "tableId":"7_1"}}}])");
    EXPECT_EQ(boost::json::value(delta.toJson()), expected);
    EXPECT_EQ(boost::json::value(copy.toJson()), expected);
}

} // namespace
