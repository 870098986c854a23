// Feeds arbitrary bytes to the readers of the big Jira answers: every input must give a record or
// a ReadError, never a crash, a hang or a sanitizer report.
#include "model/field_meta/screen_meta_response.h"
#include "model/issue_link_types_response.h"
#include "model/issue_list.h"
#include "model/issues_details_response.h"
#include "model/json_answer.h"
#include "model/transition_destination_response.h"

#include <QLoggingCategory>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstddef>
#include <cstdint>

namespace {

template <class Read>
void attempt(Read read)
{
    try {
        read();
    } catch (const model::ReadError &) {
        // A read failure is a valid outcome.
    }
}

void describeFields(const model::field_meta::IssueTypesFieldsPtr &fields)
{
    if (!fields)
        return;
    attempt([&] { (void)fields->toList(); });
    attempt([&] { (void)fields->toListV9(); });
    (void)fields->toString();
}

void readAll(const boost::json::value &json)
{
    attempt([&] {
        const model::IssueList list = model::IssueList::fromJson(json);
        for (const model::IssuePtr &issue : list.issues)
            (void)boost::json::serialize(issue->toJson());
    });
    attempt([&] { (void)model::IssueList::fromJson(boost::json::value(json)); });
    attempt([&] { (void)model::IssuesDetailsResponse::fromJson(json); });
    attempt([&] { (void)model::IssuesDetailsResponse::fromJson(boost::json::value(json)); });
    attempt([&] {
        const auto meta = model::field_meta::ScreenMetaResponse::fromJson(json);
        (void)meta->toJson();
        (void)meta->toString();
        for (const auto &project : meta->projects.value_or(QList<model::field_meta::ProjectsPtr>()))
            for (const auto &type : project->issuetypes.value_or(QList<model::field_meta::IssuetypesPtr>()))
                describeFields(type->fields);
    });
    attempt([&] {
        const auto transitions = model::TransitionDestinationResponse::fromJson(boost::json::value(json));
        (void)transitions.toJson();
        for (const model::Transitions &transition : transitions.transitions)
            describeFields(transition.fields);
    });
    attempt([&] { (void)model::IssueLinkTypesResponse::fromJson(json); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The guarded issue-field reading logs every failure; keep the fuzzer's output readable.
    QLoggingCategory::setFilterRules(QStringLiteral("trelliq.model.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    boost::json::error_code error;
    const boost::json::value json =
        boost::json::parse(boost::json::string_view(reinterpret_cast<const char *>(data), size), error);
    if (!error)
        readAll(json);
    // The road of typed answers: parsed into an answer that owns its pool and taken over by the
    // records, whose kept JSON must still be readable once the answer is released.
    std::shared_ptr<model::JsonAnswer> answer =
        model::JsonAnswer::parse(std::string_view(reinterpret_cast<const char *>(data), size), error);
    if (!error) {
        attempt([&] {
            model::IssueList list = model::IssueList::fromJson(std::move(answer->root()));
            answer.reset();
            for (const model::IssuePtr &issue : list.issues) {
                (void)boost::json::serialize(issue->toJson());
                if (issue->fields)
                    (void)boost::json::serialize(*issue->fields->fields);
            }
        });
    }
    return 0;
}
