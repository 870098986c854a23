/*
 * Turns the search fields stored for accounts into one JSON array text and back. encode sends each
 * model through toMap and serializes the collected array, while decode parses the text and sends
 * each element through fromJson. Element order is kept both ways.
 */
#include "model/advanced_search/list_save_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/read_error.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace model::advanced_search {

ListSaveModel ListSaveModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ListSaveModel");
    return ListSaveModel{r.text("key"), r.optionalList<SaveFieldModel>("saveFieldModel")};
}

boost::json::object ListSaveModel::toMap() const
{
    // A missing list is written as null, which keeps it distinct from a list without fields,
    // written as [].
    return JsonWriter(2)
        .add("key", key)
        .add("saveFieldModel", saveFieldModel ? boost::json::value(JsonWriter::array(*saveFieldModel))
                                              : boost::json::value())
        .take();
}

QString ListSaveModel::encode(const QList<ListSaveModel> &models)
{
    boost::json::array array;
    array.reserve(std::size_t(models.size()));
    for (const ListSaveModel &model : models)
        array.emplace_back(model.toMap());
    return QString::fromStdString(boost::json::serialize(array));
}

QList<ListSaveModel> ListSaveModel::decode(const QString &text)
{
    boost::system::error_code error;
    const QByteArray utf8 = text.toUtf8();
    // Handing over error makes Boost.JSON report malformed text there instead of throwing, so bad
    // text and a non-array end in the same ReadError.
    const boost::json::value parsed = boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), error);
    if (error || !parsed.is_array())
        throw ReadError("ListSaveModel: expected a JSON array of stored fields");
    QList<ListSaveModel> models;
    for (const boost::json::value &element : parsed.get_array())
        models << fromJson(element);
    return models;
}

} // namespace model::advanced_search
