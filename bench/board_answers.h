/*
 * Builds the answers of one board once, as serialized text, and hands them out through routes on
 * the fake site. The constructor derives the issue pages and the whole-board data from the same
 * loop, so ids, keys and statuses agree between them, and the statuses match those of the columns.
 * The routes refer to the BoardAnswers object instead of copying it, so it must outlive the
 * requests the site answers. The same texts can be parsed without the app, as a baseline for the
 * cost of reading them.
 */
#pragma once

// A board of 500 issues spread over 6 columns of one status each, as the fake Data Center site
// serves it to the board benchmarks (its board 1): the configuration, the quick filters, the
// issue pages of 200 and the whole-board data.

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fake_response.h"

#include <boost/json.hpp>

#include <QByteArray>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

namespace board_json = boost::json;

constexpr int kBoardIssues = 500;
constexpr int kBoardColumns = 6;
// Used twice: to cut the issues into pages and, in serveBoard, to turn a startAt into a page
// index. Both must use the same size. 500 issues give pages of 200, 200 and 100.
constexpr int kBoardPage = 200;

// Serializes to the byte form in which the texts are stored and served, so answering a request
// needs no further serialization.
inline QByteArray boardText(const board_json::value &value)
{
    return QByteArray::fromStdString(board_json::serialize(value));
}

struct BoardAnswers
{
    QByteArray configuration;
    QByteArray filters;
    std::vector<QByteArray> pages;
    QByteArray allData;

    // Does all the building up front, so serving a request only picks a finished text.
    BoardAnswers()
    {
        // Column c holds the single status 100 + c, so the ids run from 100 to 105. The issue loop
        // must produce the same ids, or its cards would belong to no column.
        board_json::array columns;
        for (int c = 0; c < kBoardColumns; ++c)
            columns.push_back(board_json::object{{"name", "Column " + std::to_string(c)},
                                           {"statuses", board_json::array{board_json::object{{"id", std::to_string(100 + c)}}}}});
        configuration = boardText(board_json::object{{"id", 1}, {"name", "Big board"}, {"type", "kanban"},
                                          {"columnConfig", board_json::object{{"columns", columns}}},
                                          {"ranking", board_json::object{{"rankCustomFieldId", 10019}}}});
        filters = boardText(board_json::object{{"currentViewConfig",
                                     board_json::object{{"quickFilters", board_json::array{board_json::object{{"id", 1}, {"name", "Mine"},
                                                                                            {"query", "assignee = currentUser()"}}}}}}});
        // Lives outside the page loop because the whole-board data lists all 500 issues in one
        // array, while the issues array below starts empty for each page.
        board_json::array records;
        for (int start = 0; start < kBoardIssues; start += kBoardPage) {
            board_json::array issues;
            // The upper bound is capped for the last page: from 400 it stops at 500, not 600.
            for (int n = start; n < std::min(kBoardIssues, start + kBoardPage); ++n) {
                const std::string key = "BIG-" + std::to_string(n + 1);
                // Deals the issues out to the columns in turn: n = 0 gets status 100, n = 6 gets
                // 100 again and n = 499 gets 101. As 500 is 6 times 83 plus 2, the first two
                // columns hold 84 cards and the others 83.
                const std::string status = std::to_string(100 + n % kBoardColumns);
                issues.push_back(board_json::object{
                    {"id", std::to_string(30000 + n)}, {"key", key}, {"self", "https://jira/rest/api/2/issue/" + key},
                    {"fields", board_json::object{{"summary", "Card number " + std::to_string(n)},
                                            {"status", board_json::object{{"id", status}, {"name", "Status " + status},
                                                                    {"statusCategory", board_json::object{{"id", 2}, {"key", "new"}}}}},
                                            {"issuetype", board_json::object{{"id", "10001"}, {"name", "Story"}}},
                                            {"priority", board_json::object{{"id", "3"}, {"name", "Medium"}}},
                                            {"flagged", false},
                                            {"votes", board_json::object{{"votes", 0}, {"hasVoted", false}}},
                                            {"watches", board_json::object{{"watchCount", 1}, {"isWatching", true}}}}}});
                // The same issue in the shape of the whole-board data: the id is a number here but
                // a string in the issue page, and the status is a bare id.
                records.push_back(board_json::object{{"id", 30000 + n}, {"key", key}, {"color", "#2684ff"}, {"statusId", status},
                                               {"extraFields", board_json::array{board_json::object{{"id", "priority"}, {"text", "Medium"}}}}});
            }
            // maxResults states the page size, not the number of issues sent, so the last page
            // says 200 and carries 100. The end of the list follows from startAt and total.
            pages.push_back(boardText(board_json::object{{"startAt", start}, {"maxResults", kBoardPage}, {"total", kBoardIssues},
                                              {"issues", std::move(issues)}}));
        }
        allData = boardText(board_json::object{{"rapidViewId", 1}, {"issuesData", board_json::object{{"issues", std::move(records)}}},
                                    {"orderData", board_json::object{{"rankCustomFieldId", 10019}}}});
    }

    // Parses each text once and returns the sum of the top-level members, so that the result of
    // each parse is used. Here that is 5 + 1 + 3 times 4 + 3 = 21. Copying each text into a
    // std::string is part of the work, and as_object throws if a text is not an object.
    std::size_t bareParse() const
    {
        std::size_t members = board_json::parse(configuration.toStdString()).as_object().size();
        members += board_json::parse(filters.toStdString()).as_object().size();
        for (const QByteArray &page : pages)
            members += board_json::parse(page.toStdString()).as_object().size();
        return members + board_json::parse(allData.toStdString()).as_object().size();
    }
};

/// Serves the board as the site's board 1.
inline void serveBoard(fake_jira::FakeJira &site, const BoardAnswers &answers)
{
    using fake_jira::FakeResponse;
    // The handlers capture the answers by reference, here and in the routes below.
    site.route("GET", QStringLiteral("/rest/agile/1.0/board/1/configuration"),
               [&answers](const auto &, const auto &) { return FakeResponse::json(answers.configuration); });
    site.route("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/config.json"),
               [&answers](const auto &, const auto &) { return FakeResponse::json(answers.filters); });
    site.route("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/work/allData.json"),
               [&answers](const auto &, const auto &) { return FakeResponse::json(answers.allData); });
    site.route("GET", QStringLiteral("/rest/agile/1.0/board/1/issue"),
               [&answers](const fake_jira::RecordedRequest &request, const auto &) {
                   // Whole division finds the page that contains startAt: 0 gives page 0, 200
                   // gives 1 and 450 gives 2. An index past the end is held at the last page, so
                   // 1000 gives page 2 and not an exception from at. The page size a client asks
                   // for is not read.
                   const std::size_t page = std::size_t(request.queryValue(QStringLiteral("startAt")).toInt() / kBoardPage);
                   return FakeResponse::json(answers.pages.at(std::min(page, answers.pages.size() - 1)));
               });
}

} // namespace bench
