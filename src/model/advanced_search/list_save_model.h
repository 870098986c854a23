#pragma once

#include "model/advanced_search/save_field_model.h"

#include <QList>

namespace model::advanced_search {

/// The extra search fields stored for one account.
struct ListSaveModel
{
    /// The account key: base URL, "_", user name.
    OptString key;
    std::optional<QList<SaveFieldModel>> saveFieldModel;

    static ListSaveModel fromJson(const boost::json::value &json);
    boost::json::object toMap() const;

    /// The JSON text of an array of the models, in order.
    static QString encode(const QList<ListSaveModel> &models);
    /// The models of a JSON array text; text that is no JSON array (the empty
    /// text too) or an element that is no model throws ReadError.
    static QList<ListSaveModel> decode(const QString &text);

    bool operator==(const ListSaveModel &) const = default;
};

} // namespace model::advanced_search
