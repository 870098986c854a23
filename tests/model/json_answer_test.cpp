// A parsed answer owns the memory of its values: records share the objects they keep with the
// answer through their handles, and the answer lives exactly as long as something keeps a part of it.
#include "model/issue.h"
#include "model/issue_list.h"
#include "model/json_answer.h"
#include "model/pooled_json.h"

#include <gtest/gtest.h>

#include <boost/json/serialize.hpp>

#include <memory>

using namespace model;

namespace {

// Holds two issues, so that the first can be dropped while the second still keeps the answer
// alive.
constexpr const char *kPage = R"({"issues":[
    {"key":"K-1","fields":{"summary":"first","labels":["a","b"]}},
    {"key":"K-2","fields":{"summary":"second"}}]})";

// Parses text that is expected to be valid. A parse error is reported together with the text, but
// EXPECT does not end the test, so the answer is returned in either case.
std::shared_ptr<JsonAnswer> parsed(const char *text)
{
    boost::system::error_code error;
    std::shared_ptr<JsonAnswer> answer = JsonAnswer::parse(text, error);
    EXPECT_FALSE(error) << text;
    return answer;
}

TEST(JsonAnswer, RecordsKeepTheVeryObjectsOfTheAnswerAndHoldItUntilTheLastGoes)
{
    std::shared_ptr<JsonAnswer> answer = parsed(kPage);
    // The address is taken before the reading, so that the later check can tell the very object
    // from an equal copy.
    const boost::json::object *firstFields = &answer->root().at("issues").at(0).at("fields").as_object();
    // A weak handle shows whether the answer still lives without prolonging its life.
    const std::weak_ptr<JsonAnswer> watch = answer;

    IssueList list = IssueList::fromJson(std::move(answer->root()));
    // Drops the test's own handle; from here on the answer lives through what the records hold.
    answer.reset();
    ASSERT_EQ(list.issues.size(), 2);
    EXPECT_EQ(list.issues.at(0)->fields->fields.get(), firstFields) << "kept in place, not copied";
    EXPECT_FALSE(watch.expired()) << "the records hold the answer";
    // owning() leads from an object's storage back to its answer. The second issue leads to the
    // same answer as the first.
    EXPECT_EQ(JsonAnswer::owning(list.issues.at(1)->fields->fields->storage()), watch.lock());

    IssuePtr second = list.issues.at(1);
    // Lets go of both handles in the list. The first issue ends here, the second lives on through
    // its own handle.
    list.issues.clear();
    EXPECT_FALSE(watch.expired()) << "one record is enough to hold it";
    EXPECT_EQ(second->fields->fields->at("summary"), boost::json::value("second"));
    second.reset();
    EXPECT_TRUE(watch.expired()) << "released with the last record";
}

TEST(JsonAnswer, RecordsReadFromTheSameAnswerShareItsObjects)
{
    std::shared_ptr<JsonAnswer> answer = parsed(R"({"key":"K-1","fields":{"summary":"s"}})");
    // Refers into the answer, so it must not be used after the reset below. It is const, and the
    // readings still share its objects.
    const boost::json::value &root = answer->root();
    const IssuePtr one = Issue::fromJson(root);
    const IssuePtr other = Issue::fromJson(root);
    answer.reset();
    // Compares the handles, that is the addresses, and not the contents.
    ASSERT_EQ(one->fields->fields, other->fields->fields);
    // A change through one holder is seen by the other; it is carved from the kept answer.
    one->fields->fields->insert_or_assign("summary", "changed by one holder, and long enough to allocate");
    EXPECT_EQ(other->fields->fields->at("summary"),
              boost::json::value("changed by one holder, and long enough to allocate"));
}

TEST(JsonAnswer, OwnedCopiesLeaveThePoolAndPlainCopiesDoNot)
{
    std::shared_ptr<JsonAnswer> answer = parsed(R"({"kept":{"list":["a long enough text","b"]}})");
    const boost::json::value &kept = answer->root().at("kept");
    const boost::json::value plain = kept;
    EXPECT_EQ(JsonAnswer::owning(plain.storage()), answer) << "a plain copy stays in the answer's pool";

    boost::json::value owned = ownedCopy(kept);
    boost::json::object ownedObject = ownedCopy(kept.as_object());
    boost::json::array ownedArray = ownedCopy(kept.at("list").as_array());
    // The argument is a temporary copy that still lies in the answer's pool, so merely moving it
    // along would leave the result tied to the answer.
    boost::json::value moved = ownedCopy(boost::json::value(answer->root().at("kept")));
    answer.reset();
    // Asks the storage of each result, because equal contents would not show where they live; null
    // means that it belongs to no answer.
    for (const boost::json::storage_ptr *storage :
         {&owned.storage(), &ownedObject.storage(), &ownedArray.storage(), &moved.storage()})
        EXPECT_EQ(JsonAnswer::owning(*storage), nullptr);
    EXPECT_EQ(boost::json::serialize(owned), R"({"list":["a long enough text","b"]})");
    EXPECT_EQ(boost::json::serialize(ownedObject), R"({"list":["a long enough text","b"]})");
    EXPECT_EQ(boost::json::serialize(ownedArray), R"(["a long enough text","b"])");
    EXPECT_EQ(moved, owned);
}

TEST(JsonAnswer, CopiesOfItsObjectsMadeElsewhereAreKeptAsCopiesOfTheirOwn)
{
    // A reading that takes the fields from a temporary copy (as a conditional expression makes
    // one) must not point into the temporary, which is gone when the reading ends.
    IssuePtr issue;
    FieldsPtr taken;
    {
        std::shared_ptr<JsonAnswer> answer = parsed(R"({"key":"K-1","fields":{"labels":["a long enough label"]}})");
        const boost::json::value *fields = answer->root().as_object().if_contains("fields");
        const boost::json::value copy = *fields;
        // holds() goes by the object itself: the original belongs to the answer, an equal copy of
        // it does not.
        EXPECT_TRUE(answer->holds(fields->as_object()));
        EXPECT_FALSE(answer->holds(copy.as_object()));
        // One branch is a temporary value, so the whole expression is one, and *fields is copied
        // into it. That copy ends with this statement, while read must stay usable.
        const FieldsPtr read = Fields::fromJson(fields ? *fields : boost::json::value());
        EXPECT_EQ(JsonAnswer::owning(read->fields->storage()), nullptr) << "a copy of its own";
        issue = Issue::fromJson(answer->root());
        // Replaces the handle that the issue got from its own reading, so after the block the
        // issue depends on the copied fields.
        issue->fields = read;
        taken = Fields::fromJson(boost::json::value(*fields));
        EXPECT_EQ(JsonAnswer::owning(taken->fields->storage()), nullptr) << "a copy of its own";
    }
    EXPECT_EQ(boost::json::serialize(*issue->fields->fields), R"({"labels":["a long enough label"]})");
    EXPECT_EQ(boost::json::serialize(*taken->fields), R"({"labels":["a long enough label"]})");
}

TEST(JsonAnswer, ObjectsOfNoAnswerAreCopiedOrMovedIntoAHandleOfTheirOwn)
{
    boost::json::object source{{"summary", "a text that does not fit the inline buffer"}};
    // The cast makes the argument const, so source cannot be emptied and serves as the expected
    // value for both checks.
    const JsonObjectPtr copied = keepObject(static_cast<const boost::json::object &>(source));
    EXPECT_NE(copied.get(), &source);
    EXPECT_EQ(*copied, source);

    boost::json::object moving = source;
    const JsonObjectPtr moved = keepObject(std::move(moving));
    EXPECT_NE(moved.get(), &moving);
    EXPECT_EQ(*moved, source);
    // boost::json leaves an object empty once its contents have been moved out, so this tells a
    // move from a copy.
    EXPECT_TRUE(moving.empty()) << "taken over";
}

TEST(JsonAnswer, TextThatIsNotJsonLeavesANullRootAndTheError)
{
    for (const char *text : {"", R"({"issues":[)", "not json"}) {
        boost::system::error_code error;
        // A failed parse still returns an answer to look into; its root is null and the error code
        // tells why.
        const std::shared_ptr<JsonAnswer> answer = JsonAnswer::parse(text, error);
        EXPECT_TRUE(error) << text;
        EXPECT_TRUE(answer->root().is_null()) << text;
    }
    // One level deeper than allowed. The brackets are balanced, so the depth alone makes the parse
    // fail.
    std::string deep(PooledJson::maxDepth + 1, '[');
    deep += std::string(PooledJson::maxDepth + 1, ']');
    boost::system::error_code error;
    EXPECT_TRUE(JsonAnswer::parse(deep, error)->root().is_null());
    EXPECT_TRUE(error);
}

} // namespace
