#pragma once

#include "model/jira_product_discovery/jpd_search_records.h"
#include "model/json_types.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

/// One field of a product-discovery project's field list, with the local filter and sort choice
/// made on it while a view is configured.
namespace model::jpd_fields {

/// The kind of a product-discovery field; views, filters, sorting and grouping switch on it.
enum class JiraProductDiscoveryFieldFactoryType {
    nullField, description, vote, comments, documents, insights, deliveryProgress, deliveryStatus,
    linkedIssues, status, priority, resolution, project, issuetype, date, people, issuekey, summary,
    labels, rank, interval, multicheckboxes, select, rating, formula, slider, textfield, boolean, datetime,
};

/// The kind of a field type key; the empty text and unlisted keys give `nullField`.
JiraProductDiscoveryFieldFactoryType jpdFieldfromStringToEnum(const QString &typeKey);
/// "JiraProductDiscoveryFieldFactoryType." followed by the value's name.
QString toString(JiraProductDiscoveryFieldFactoryType kind);

/// One choosable option of a select or check-box field; equal by id.
struct Option
{
    /// Any JSON scalar, stored unchanged; null when none.
    boost::json::value id;
    OptString value;

    /// A null option has both members empty.
    static Option fromJson(const boost::json::value &json);
    /// {"id": the id as text ("null" when none), "value"}.
    boost::json::object toJson() const;
    bool operator==(const Option &other) const { return id == other.id; }
};

/// The look given to a field value.
struct ValueDecoration
{
    OptString backgroundColor;
    OptString emoji;
    /// Which values it applies to: a comparison ("==", "<=", ...) to its operands.
    std::optional<boost::json::object> logic;

    static ValueDecoration fromJson(const boost::json::value &json);
    /// The first operand under "==", as text.
    OptString matchingValue() const;
    bool operator==(const ValueDecoration &other) const = default;
};

struct Configuration
{
    std::optional<QList<ValueDecoration>> valueDecorations;
    /// Labels get one more decoration, "#EEEEEE" for "no value", when decorations are sent.
    static Configuration fromJson(const boost::json::value &json, bool isLabels);
};

struct JiraProductDiscoveryField
{
    OptString key;
    OptString name;
    OptString type;
    bool isInView = false;
    /// False for formula and creator fields.
    bool editable = false;
    bool isProjectField = false;
    std::optional<QStringList> clauseNames;
    std::optional<Configuration> configuration;
    /// The options read, then a "no value" option without id; none when the key is absent.
    std::optional<QList<Option>> options;
    std::optional<QStringList> filterOperators;
    double filterMonths = 0.0;
    double filterNumber = 0.0;
    double filterUpperNumber = 0.0;
    OptInt operatorIndex;
    std::optional<QList<Option>> selectedOptions;
    std::optional<QList<ValueDecoration>> selectedLabels;
    /// An empty entry stands for no user.
    std::optional<QList<std::optional<jpd_search::JPDUsers>>> selectedUsers;
    std::optional<QList<jpd_search::JPDStatus>> selectedStatuses;
    OptBool isAscending;

    /// A null definition has every member empty.
    static JiraProductDiscoveryField fromJson(const boost::json::value &json);
    JiraProductDiscoveryFieldFactoryType kind() const { return jpdFieldfromStringToEnum(type.value_or(QString())); }
    bool operator==(const JiraProductDiscoveryField &other) const { return key == other.key; }
};

/// One field object shared by every list of the component that holds it.
using FieldPtr = std::shared_ptr<JiraProductDiscoveryField>;

} // namespace model::jpd_fields
