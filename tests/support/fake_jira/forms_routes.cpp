/*
 * Serves two fixed forms for whatever issue is asked about: the list, a form, saving its answers,
 * its attachments and two exports. The handlers for a single form go through formOf(), which
 * copies the template into a shared store at the first request for that issue and form, so saved
 * answers show up in later reads. The list, the attachment tables and the export bodies are
 * constant text and don't follow what was saved.
 */
#include "support/fake_jira/forms_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <boost/json.hpp>

#include <QHash>

#include <memory>

namespace fake_jira {

namespace {

// Names and "updated" values repeat those of the two form documents below; change them together.
constexpr const char *formList = R"([
  {"id":"f-9","formTemplate":{"id":"t-1"},"internal":false,"submitted":true,"lock":false,"name":"Onboarding",
   "updated":"2026-03-05T10:15:30.123Z"},
  {"id":"f-10","formTemplate":{"id":"t-2"},"internal":false,"submitted":false,"lock":false,
   "name":"../../Q1 report: final?","updated":"2026-03-06T08:00:00.000Z"}])";

// Question 4's answer is a document whose nested list item sits seven levels deep.
constexpr const char *onboarding = R"({"id":"f-9","updated":"2026-03-05T10:15:30.123Z",
  "design":{"settings":{"templateId":"t-1","name":"Onboarding","submit":{"lock":false,"pdf":false}},
  "layout":[{"version":1,"type":"doc","content":[
    {"type":"paragraph","content":[{"type":"text","text":"Welcome"}]},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":1}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":2}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":4}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":6}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":7}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":3}}},
    {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":5}}}]}],
  "conditions":{},"sections":{},
  "questions":{
    "1":{"type":"ts","label":"Name","validation":{"rq":true}},
    "2":{"type":"cd","label":"Team","validation":{"rq":true},
         "choices":[{"id":"1","label":"Red"},{"id":"2","label":"Green"},{"id":"3","label":"Blue"}]},
    "3":{"type":"at","label":"Contract"},
    "4":{"type":"rt","label":"Notes"},
    "5":{"type":"at","label":"ID photo"},
    "6":{"type":"da","label":"Start date","validation":{"rq":true}},
    "7":{"type":"dt","label":"First meeting"}}},
  "state":{"visibility":"e","status":"s","answers":{
    "1":{"text":"Mia Krystof"},
    "2":{"choices":["3"]},
    "3":{"files":[{"id":"b1c","name":"contract.pdf","type":"application/pdf","size":20480,"creationDate":1772705730123}]},
    "4":{"adf":{"version":1,"type":"doc","content":[{"type":"bulletList","content":[{"type":"listItem","content":[
          {"type":"paragraph","content":[{"type":"text","text":"Laptop"}]},
          {"type":"bulletList","content":[{"type":"listItem","content":[
            {"type":"paragraph","content":[{"type":"text","text":"charger"}]}]}]}]}]}]}},
    "5":{"files":[{"id":"c2d","name":"photo.png","type":"image/png","size":512,"creationDate":1772705730456}]},
    "6":{"date":"2026-03-09"}}}})";

// A form without layout or answers. Question "10" stands before "2", and Boost.JSON keeps members
// in the order they were parsed, so a client receives them that way round.
constexpr const char *report = R"({"id":"f-10","updated":"2026-03-06T08:00:00.000Z",
  "design":{"settings":{"templateId":"t-2","name":"../../Q1 report: final?"},"layout":[],
  "conditions":{},"sections":{},"questions":{"10":{"type":"tx","label":"Summary"},"2":{"type":"rt","label":"Details"}}},
  "state":{"visibility":"e","status":"o","answers":{}}})";

// The files of questions 3 and 5 by question id, with the same ids, names and sizes as in the
// onboarding answers plus an attachmentId. Dates are milliseconds since 1970: 1772705730123 is
// 2026-03-05T10:15:30.123Z, the form's own "updated".
constexpr const char *onboardingFiles = R"({"fields":{
  "3":[{"attachmentId":10040,"creationDate":1772705730123,"id":"b1c","name":"contract.pdf","size":20480,
        "type":"application/pdf"}],
  "5":[{"attachmentId":10041,"creationDate":1772705730456,"id":"c2d","name":"photo.png","size":512,"type":"image/png"}]}})";

/// The forms of every issue as they stand, by "issue/form".
using FormStore = QHash<QString, boost::json::object>;

// Finds the form as it stands for this issue and puts in a fresh copy of the template on first
// use, even for a plain read. An unknown form id gives null and adds nothing. The pointer leads
// into the hash, so use it before the next insertion, which may move the entries.
boost::json::object *formOf(FormStore &store, const RouteParams &params)
{
    const QString form = params.value(QStringLiteral("form"));
    if (form != u"f-9" && form != u"f-10")
        return nullptr;
    const QString key = params.value(QStringLiteral("issue")) + QLatin1Char('/') + form;
    auto found = store.find(key);
    if (found == store.end())
        found = store.insert(key, boost::json::parse(form == u"f-9" ? onboarding : report).as_object());
    return &found.value();
}

// The form is looked up before the header is checked, so an unknown form gives 404 whatever the
// request accepts.
FakeResponse exported(const RecordedRequest &request, const RouteParams &params, FormStore &store, const char *type,
                      const char *body)
{
    if (!formOf(store, params))
        return FakeResponse::jiraError(404, QStringLiteral("Form not found"));
    if (request.header("Accept") != type)
        return FakeResponse::jiraError(406, QStringLiteral("Not acceptable"));
    return FakeResponse{200, {{"Content-Type", type}}, body};
}

} // namespace

const char *FormsRoutes::pdfBody()
{
    return "%PDF-1.4\n% Onboarding\n%%EOF\n";
}

const char *FormsRoutes::xlsxBody()
{
    // "PK", 3, 4 is the signature that opens a ZIP archive, and so an XLSX file. Plain text
    // follows, so this is not a workbook that could be opened.
    return "PK\x03\x04 Onboarding";
}

void FormsRoutes::install(FakeJira &jira)
{
    // Owned jointly by the handlers that capture it, so it lives as long as their routes; another
    // server gets a store of its own.
    auto store = std::make_shared<FormStore>();
    const QString forms = QStringLiteral("/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form");
    jira.route("GET", forms, [](const RecordedRequest &, const RouteParams &) { return FakeResponse::json(formList); });
    jira.route("GET", forms + QStringLiteral("/{form}"), [store](const RecordedRequest &, const RouteParams &params) {
        const boost::json::object *form = formOf(*store, params);
        return form ? FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(*form)))
                    : FakeResponse::jiraError(404, QStringLiteral("Form not found"));
    });
    jira.route("PUT", forms + QStringLiteral("/{form}"), [store](const RecordedRequest &request, const RouteParams &params) {
        boost::json::object *form = formOf(*store, params);
        if (!form)
            return FakeResponse::jiraError(404, QStringLiteral("Form not found"));
        boost::system::error_code error;
        // With an error code passed in, malformed JSON doesn't throw. That, a body that is no
        // object and missing answers all end in the 400 below.
        const boost::json::value body = boost::json::parse(request.body.toStdString(), error);
        const boost::json::value *answers = error || !body.is_object() ? nullptr : body.get_object().if_contains("answers");
        // An empty object passes and clears the form, since the new answers replace the old ones
        // as a whole and are not merged.
        if (!answers || !answers->is_object())
            return FakeResponse::jiraError(400, QStringLiteral("The answers are missing"));
        (*form)["state"].as_object()["answers"] = *answers;
        // The reply is the form's state, with visibility and status, not the whole form.
        return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize((*form)["state"])));
    });
    jira.route("GET", forms + QStringLiteral("/{form}/attachment"), [store](const RecordedRequest &, const RouteParams &params) {
        if (!formOf(*store, params))
            return FakeResponse::jiraError(404, QStringLiteral("Form not found"));
        return FakeResponse::json(params.value(QStringLiteral("form")) == u"f-9" ? onboardingFiles : R"({"fields":{}})");
    });
    jira.route("GET", forms + QStringLiteral("/{form}/format/pdf"), [store](const RecordedRequest &request, const RouteParams &params) {
        return exported(request, params, *store, "application/pdf", pdfBody());
    });
    jira.route("GET", forms + QStringLiteral("/{form}/format/xlsx"), [store](const RecordedRequest &request, const RouteParams &params) {
        return exported(request, params, *store, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", xlsxBody());
    });
}

} // namespace fake_jira
