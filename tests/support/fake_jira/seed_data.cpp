#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QFile>

namespace fake_jira {

namespace {
boost::json::value load(const char *name)
{
    QFile file(QStringLiteral(":/fake_jira/seed/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fake_jira: seed file %s is missing", name);
    const QByteArray text = file.readAll();
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(std::string_view(text.constData(), size_t(text.size())), error);
    if (error)
        qFatal("fake_jira: seed file %s is not JSON: %s", name, error.message().c_str());
    return value;
}

bool isDocument(const boost::json::value &value)
{
    const auto *object = value.if_object();
    if (!object)
        return false;
    const auto *type = object->if_contains("type");
    return type && type->is_string() && type->get_string() == "doc" && object->contains("content");
}

void appendText(const boost::json::value &node, QString &out)
{
    const auto *object = node.if_object();
    if (!object)
        return;
    if (const auto *text = object->if_contains("text"); text && text->is_string())
        out += QString::fromUtf8(text->get_string().data(), qsizetype(text->get_string().size()));
    if (const auto *content = object->if_contains("content"); content && content->is_array()) {
        for (const auto &child : content->get_array())
            appendText(child, out);
    }
}

// Version 2 of the REST API carries rich text as plain strings.
void flattenDocuments(boost::json::value &value)
{
    if (isDocument(value)) {
        value = boost::json::string(SeedData::plainText(value).toStdString());
    } else if (auto *object = value.if_object()) {
        for (auto &member : *object)
            flattenDocuments(member.value());
    } else if (auto *array = value.if_array()) {
        for (auto &element : *array)
            flattenDocuments(element);
    }
}

boost::json::object *findByKeyOrId(boost::json::array &items, const QString &keyOrId)
{
    const std::string wanted = keyOrId.toStdString();
    for (auto &item : items) {
        auto *object = item.if_object();
        if (!object)
            continue;
        for (const char *field : {"key", "id"}) {
            const auto *value = object->if_contains(field);
            if (value && value->is_string() && value->get_string() == wanted)
                return object;
        }
    }
    return nullptr;
}
} // namespace

SeedData::SeedData()
    : serverInfoCloud(load("serverinfo_cloud.json").as_object())
    , serverInfoServer(load("serverinfo_server.json").as_object())
    , myself(load("myself.json").as_object())
    , users(load("users.json").as_array())
    , projects(load("projects.json").as_array())
    , issueTypes(load("issuetypes.json").as_array())
    , statuses(load("statuses.json").as_array())
    , priorities(load("priorities.json").as_array())
    , issues(load("issues.json").as_array())
{
}

boost::json::object *SeedData::issue(const QString &keyOrId)
{
    return findByKeyOrId(issues, keyOrId);
}

boost::json::object *SeedData::project(const QString &keyOrId)
{
    return findByKeyOrId(projects, keyOrId);
}

QByteArray SeedData::render(const boost::json::value &value, const QString &apiVersion, const QString &baseUrl)
{
    std::string text;
    if (apiVersion == u"2") {
        boost::json::value flat = value;
        flattenDocuments(flat);
        text = boost::json::serialize(flat);
    } else {
        text = boost::json::serialize(value);
    }
    QByteArray out = QByteArray::fromStdString(text);
    out.replace("{baseUrl}", baseUrl.toUtf8());
    out.replace("{api}", apiVersion.toUtf8());
    return out;
}

QString SeedData::plainText(const boost::json::value &document)
{
    QString out;
    const auto *content = document.as_object().if_contains("content");
    if (!content || !content->is_array())
        return out;
    for (const auto &block : content->get_array()) {
        if (!out.isEmpty())
            out += u'\n';
        appendText(block, out);
    }
    return out;
}

} // namespace fake_jira
