#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

#include <optional>

namespace fake_jira {

/// One object of the Assets store, as the AQL filter and the navigation list read it.
struct StoreObject
{
    int id = 0;
    QString key;
    QString name;
    int typeId = 0;
    int schemaId = 0;
    /// The shown values of each attribute by the attribute's name.
    QMap<QString, QStringList> values;
    /// The keys of the objects its reference attributes point to.
    QStringList references;
};

/// One object type of the store.
struct StoreType
{
    int id = 0;
    QString name;
    int schemaId = 0;
    /// 0 for a top-level type.
    int parentId = 0;
    bool abstract = false;
};

/// The Assets data of a site: two schemas, a tree of types with counts and objects with
/// attributes of each kind the screens show, references between them both ways.
///
/// - schema 3 "IT Assets" (ITSM): "Hardware" 20 (abstract) with "Laptop" 23 (`laptops` objects,
///   three pages at the default 60) and "Monitor" 24 (25 objects, one full page) below it,
///   "Person" 25 (Ann, Bob, Cy: the laptops' owners), "Empty" 26 (none) and `extraTypes` more
///   top-level types "Type <n>" from 100 on;
/// - schema 4 "HR Assets" (HR): "Employee" 30, without objects.
///
/// Laptops have Name, Serial ("SN-<n>"), Cost (a number), Active (a flag), Purchased (a date),
/// Owner (a reference to a person), User (a user), Group, Project, Status ("Active" or "Broken")
/// and Repository values. Ids are texts on Cloud and numbers on a server.
class AssetStore
{
public:
    static inline const QString workspaceId = QStringLiteral("a1b2c3");

    explicit AssetStore(int laptops = 60, int extraTypes = 0);

    const QList<StoreType> &types() const { return m_types; }
    const QList<StoreObject> &objects() const { return m_objects; }
    const StoreObject *findByKey(const QString &key) const;
    /// Objects of the type (and its child types).
    QList<const StoreObject *> objectsOfType(int typeId) const;

    boost::json::object schemaJson(int schemaId, bool cloud) const;
    boost::json::object typeJson(const StoreType &type, bool cloud) const;
    boost::json::object objectJson(const StoreObject &object, bool cloud) const;
    /// The attribute columns of a type, as a navigation list lists them.
    boost::json::array columnsJson(int typeId, bool cloud) const;
    QList<int> schemaIds() const { return {3, 4}; }
    /// The name of the attribute column with the id; empty for none.
    static QString columnName(int id);
    /// The kind code of the attribute column with the id (0 a plain value, 1 an object, 2 a user,
    /// 4 a group, 6 a project, 7 a status, 8 a repository); -1 for none.
    static int columnKind(int id);

    /// An object by its id; none when the store has no such object.
    const StoreObject *objectById(int id) const;
    StoreObject *objectById(int id);
    /// Adds an object with the next free id (from 3000) and its key; gives the id.
    int add(StoreObject object);
    /// The column of the attribute `name`: its id, or 0 for none.
    static int columnId(const QString &name);
    /// An object as its own resource answers it on Cloud: each attribute with its definition,
    /// reference values with their objects, user, group, project and status values with their
    /// records.
    boost::json::object detailsJson(const StoreObject &object, bool cloud) const;
    /// The attributes of detailsJson alone, as a server lists them.
    boost::json::array attributesJson(const StoreObject &object, bool cloud) const;

private:
    QList<StoreType> m_types;
    QList<StoreObject> m_objects;
};

} // namespace fake_jira
