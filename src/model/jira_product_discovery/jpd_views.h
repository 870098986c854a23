#pragma once

#include "model/jira_product_discovery/jpd_view_parts.h"

#include <boost/json/array.hpp>

#include <QStringList>

#include <memory>

namespace model::jpd_views {

/// A view's rich-text description, four node levels deep; deeper nodes are not kept. Held as the
/// object those levels give, with each level's keys in writing order.
struct PolarisDescription
{
    boost::json::object document;
    static PolarisDescription fromJson(const boost::json::value &json);
    boost::json::object toJson() const { return document; }
};

/// What an update of a view takes from the screen's choices rather than from the view itself.
struct ViewInputChoices
{
    /// The swimlane field's key; none without swimlanes.
    OptString verticalGroupBy;
    QStringList fields;
    boost::json::array filter;
    boost::json::array sort;
    bool enabledAutoSave = false;
    /// None keeps the view's; an empty emoji removes it.
    std::optional<QString> name;
    std::optional<QString> emoji;
    QString lastViewedTimestamp;
};

/// One view (the server's "PolarisView").
struct Views
{
    OptString typeName;
    OptString id;
    OptInt xid;
    OptString name;
    OptString emoji;
    std::optional<PolarisDescription> description;
    OptBool containsArchived;
    OptBool immutable;
    OptString visualizationType;
    OptString lastCommentsViewedTimestamp;
    OptString sortMode;
    OptBool hideEmptyGroups;
    OptBool hideEmptyColumns;
    std::optional<PolarisField> groupBy;
    /// The field of the swimlanes.
    std::optional<PolarisField> verticalGroupBy;
    boost::json::value groupValues;
    boost::json::value verticalGroupValues;
    std::optional<QList<PolarisSortingField>> sort;
    std::optional<QList<PolarisField>> fields;
    boost::json::value hidden;
    std::optional<QList<PolarisFilteringField>> filter;
    std::optional<QList<TableColumnSizes>> tableColumnSizes;
    boost::json::value fieldRollups;
    std::optional<MatrixConfig> matrixConfig;
    std::optional<TimelineConfig> timelineConfig;
    OptInt rank;
    OptString viewSetId;
    OptBool enabledAutoSave;
    boost::json::value layoutType;
    OptString createdAt;

    static Views fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// The update input: the choices, and the view's own settings for everything the screen
    /// does not change (hidden fields, columns, roll-ups, layout), so a save keeps them.
    boost::json::object toGraphQLJson(const ViewInputChoices &choices) const;
};

using ViewPtr = std::shared_ptr<Views>;

/// A section: a view set nested in a top-level one.
struct ViewSetsViewsets
{
    OptString id;
    OptString name;
    OptString type;
    OptInt rank;
    std::optional<QList<ViewPtr>> views;
    OptString typeName;
    static ViewSetsViewsets fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// A top-level view set. Its views are shared: every holder of a view sees a change made
/// through the tree.
struct Viewsets
{
    OptString id;
    OptString name;
    OptString type;
    std::optional<QList<ViewPtr>> views;
    std::optional<QList<ViewSetsViewsets>> viewsets;
    OptString typeName;

    static Viewsets fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    /// Puts the view the create answer holds (data, createPolarisView, node) into this set when
    /// its id is `viewSetId`, and into each nested set with that id, each its own record. Fails
    /// with a ReadError when a set matches and the answer lacks the node.
    void insertCreatedView(const QString &viewSetId, const boost::json::value &answer);
};

} // namespace model::jpd_views
