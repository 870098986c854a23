#pragma once

#include "model/jira_product_discovery/jpd_views.h"

/// The project configuration the gateway gives for "jira_polaris_ProjectQuery_reduced". Every
/// record writes its keys in table order: scalars always (empty as null), nested records and
/// lists only when present.
namespace model::jpd_project {

struct Gateway
{
    OptString requestId;
    OptBool crossRegion;
    OptBool edgeCrossRegion;
    static Gateway fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct Extensions
{
    std::optional<Gateway> gateway;
    static Extensions fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct PolarisAvatarUrls
{
    OptString x16, x24, x32, x48, typeName;
    static PolarisAvatarUrls fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct ArjConfiguration
{
    OptString parentCustomFieldId, epicLinkCustomFieldId, storyPointsCustomFieldId, typeName;
    static ArjConfiguration fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct ArjHierarchyConfiguration
{
    OptString title;
    std::optional<QStringList> issueTypes;
    OptString typeName;
    static ArjHierarchyConfiguration fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// The configuration's own link type ids, not the shared model's issue link type.
struct IssueLinkType
{
    OptInt merge, delivery, datapoint;
    OptString typeName;
    static IssueLinkType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct StatusCategories
{
    OptInt id;
    OptString colorName, key, name, typeName;
    static StatusCategories fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct IdeaTypes
{
    OptString typeName, id, name, iconUrl;
    static IdeaTypes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct PolarisProject
{
    OptString typeName;
    OptString id;
    OptString name;
    OptString key;
    /// The key of the field whose value is an idea's rank text.
    OptString rankField;
    OptBool onboarded;
    OptString selectedDeliveryProject;
    std::optional<QList<jpd_views::Viewsets>> viewsets;
    std::optional<QList<jpd_views::PolarisField>> fields;
    std::optional<QList<IdeaTypes>> ideaTypes;
    std::optional<IssueLinkType> issueLinkType;
    std::optional<QList<StatusCategories>> statusCategories;
    std::optional<ArjConfiguration> arjConfiguration;
    std::optional<QList<ArjHierarchyConfiguration>> arjHierarchyConfiguration;
    std::optional<PolarisAvatarUrls> avatarUrls;
    OptString onboardTemplate;
    OptString onboardedAt;

    static PolarisProject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct JiraPolarisProjectConfigurationData
{
    std::optional<PolarisProject> polarisProject;
    static JiraPolarisProjectConfigurationData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct JiraPolarisProjectConfiguration
{
    std::optional<JiraPolarisProjectConfigurationData> data;
    std::optional<Extensions> extensions;
    static JiraPolarisProjectConfiguration fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// The project of the answer, or null without one.
    PolarisProject *project() { return data && data->polarisProject ? &*data->polarisProject : nullptr; }
};

} // namespace model::jpd_project
