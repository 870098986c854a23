/*
 * Turns canned-response states into what the list draws, through CannedListAdapter::viewOf, and
 * compares the view's kind and data. One failure is viewed with the Cloud flag off and then on, to
 * show where its message comes from. A loaded state then gives a map of title and HTML for each
 * response, and a loading state gives a kind of its own.
 */
#include "screens/comments_screen/view/canned_list_adapter.h"

#include <gtest/gtest.h>

namespace {

TEST(CannedList, FailuresSayTheServersTextOnDataCenterAndOneSentenceOnCloud)
{
    const comments::CannedState failed = comments::ErrorLoadingCannedResponse{QStringLiteral("Canned Responses are not available"), 1};
    const QString cloud = QStringLiteral("Canned responses not available");
    EXPECT_EQ(CannedListAdapter::viewOf(failed, false, cloud).data.value(QStringLiteral("message")),
              QStringLiteral("Canned Responses are not available"));
    EXPECT_EQ(CannedListAdapter::viewOf(failed, true, cloud).data.value(QStringLiteral("message")), cloud);

    model::CannedResponse titled;
    titled.title = QStringLiteral("Greeting");
    // Content holds the text first and the HTML second, so this response has HTML alone and the
    // one below has text alone.
    titled.content = model::Content{std::nullopt, QStringLiteral("<p>Hello</p>")};
    model::CannedResponse textOnly;
    textOnly.title = QStringLiteral("Plain");
    textOnly.content = model::Content{QStringLiteral("Hello"), std::nullopt};
    // The default-built response stands between the two filled ones, so the indexes below also
    // show that it keeps its place instead of being dropped.
    const StateView loaded =
        CannedListAdapter::viewOf(comments::CannedResponseLoaded{{titled, model::CannedResponse{}, textOnly}, 2}, true, cloud);
    EXPECT_EQ(loaded.kind, QStringLiteral("Loaded"));
    const QVariantList responses = loaded.data.value(QStringLiteral("responses")).toList();
    ASSERT_EQ(responses.size(), 3);
    EXPECT_EQ(responses[0].toMap(), (QVariantMap{{QStringLiteral("title"), QStringLiteral("Greeting")},
                                                 {QStringLiteral("html"), QStringLiteral("<p>Hello</p>")}}));
    EXPECT_EQ(responses[1].toMap(), (QVariantMap{{QStringLiteral("title"), QString()}, {QStringLiteral("html"), QString()}}))
        << "a response without title or HTML is an empty row";
    EXPECT_EQ(responses[2].toMap().value(QStringLiteral("html")), QString()) << "a response of text alone has no HTML";
    EXPECT_EQ(CannedListAdapter::viewOf(comments::LoadingCannedResponse{3}, false, cloud).kind, QStringLiteral("Loading"));
}

} // namespace
