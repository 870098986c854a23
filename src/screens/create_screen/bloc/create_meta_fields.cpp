#include "screens/create_screen/bloc/create_meta_fields.h"

#include "core/bloc/on_worker.h"
#include "core_widgets/fields/builders/field_builders.h"
#include "model/field_meta/issue_types_fields.h"
#include "model/field_meta/issuetypes.h"
#include "model/field_meta/projects.h"
#include "model/field_meta/single_issue_field.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

#include <algorithm>
#include <exception>
#include <memory>
#include <variant>
#include <vector>

Q_LOGGING_CATEGORY(createMetaLog, "trelliq.create.meta")

namespace {

using model::field_meta::SingleIssueField;

// The field the form builds of the entry, or why it cannot build one.
std::variant<SingleIssueField, QString> readEntry(const model::JsonObjectPtr &holder, const boost::json::value &entry)
{
    if (!entry.is_object())
        return QStringLiteral("it is not an object");
    try {
        // Read in place, sharing the metadata as the builder's own reading does; reading copies
        // only into the default storage (this may run on a worker, and the answer's pool is not
        // for threads).
        SingleIssueField field(model::JsonObjectPtr(holder, const_cast<boost::json::object *>(&entry.get_object())));
        // Without a field id, a system name or a custom id only the bare prefix is left.
        if (FieldBuilders::fieldIdOf(field) == QLatin1String("customfield_"))
            return QStringLiteral("it names no id");
        return field;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

// Whether the entry is kept, its field added to `read` when it is.
bool keptInForm(const model::JsonObjectPtr &holder, const boost::json::value &entry, QList<SingleIssueField> &read)
{
    std::variant<SingleIssueField, QString> field = readEntry(holder, entry);
    if (auto *made = std::get_if<SingleIssueField>(&field)) {
        read.append(std::move(*made));
        return true;
    }
    qCWarning(createMetaLog).noquote() << "A field of the create metadata is left out:" << std::get<QString>(field);
    return false;
}

} // namespace

QCoro::Task<> CreateMetaFields::dropUnreadable(model::field_meta::ScreenMetaResponsePtr meta, bool version9,
                                               std::size_t inlineLimit)
{
    const auto &projects = meta ? meta->projects : std::nullopt;
    if (!projects || projects->isEmpty() || !projects->front()->issuetypes || projects->front()->issuetypes->isEmpty())
        co_return;
    const auto &holder = projects->front()->issuetypes->front()->fields;
    if (!holder || !holder->fields)
        co_return;
    const std::shared_ptr<boost::json::object> fields = holder->fields;
    boost::json::value *values = version9 ? fields->if_contains("values") : nullptr;
    if (version9 && (!values || !values->is_array()))
        co_return;
    const std::size_t count = version9 ? values->get_array().size() : fields->size();
    const auto drop = [holder, fields, values, version9] {
        // The list is written again only when a field is left out, which is rare; else the
        // fields read here are the builder's, which then reads none again.
        std::vector<bool> keep;
        keep.reserve(version9 ? values->get_array().size() : fields->size());
        QList<SingleIssueField> read;
        read.reserve(qsizetype(keep.capacity()));
        if (version9) {
            for (const boost::json::value &entry : values->get_array())
                keep.push_back(keptInForm(fields, entry, read));
        } else {
            for (const boost::json::key_value_pair &entry : *fields)
                keep.push_back(keptInForm(fields, entry.value(), read));
        }
        if (std::find(keep.begin(), keep.end(), false) == keep.end()) {
            holder->keepSharedList(version9, std::move(read));
            return true;
        }
        // The fields read point into the list about to be written.
        read.clear();
        std::size_t n = 0;
        if (version9) {
            boost::json::array kept;
            for (const boost::json::value &entry : values->get_array())
                if (keep[n++])
                    kept.push_back(entry);
            *values = std::move(kept);
            return true;
        }
        boost::json::object kept;
        for (const boost::json::key_value_pair &entry : *fields)
            if (keep[n++])
                kept.emplace(entry.key(), entry.value());
        *fields = std::move(kept);
        return true;
    };
    if (count <= inlineLimit) {
        drop();
    } else {
        auto dropped = onWorker(drop);
        co_await std::move(dropped);
    }
}
