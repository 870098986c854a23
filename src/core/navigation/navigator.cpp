#include "core/navigation/navigator.h"

#include <QCoroFuture>
#include <QDebug>
#include <QJSEngine>

Navigator::Navigator(QObject *parent)
    : QAbstractListModel(parent)
{
}

Navigator::~Navigator()
{
    for (auto &[id, promise] : m_waiting) {
        promise.addResult(QVariant());
        promise.finish();
    }
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    Navigator *navigator = &navigatorKey();
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

Navigator &navigatorKey()
{
    // Never destroyed: views may still read it while the process ends.
    static auto *navigator = new Navigator(nullptr);
    return *navigator;
}

void Navigator::registerScreen(const QString &name, const QUrl &source, const QVariantMap &defaults)
{
    m_screens.insert(name, Screen{source, defaults});
}

bool Navigator::hasScreen(const QString &name) const
{
    return m_screens.contains(name);
}

void Navigator::push(const QString &name, const QVariantMap &arguments)
{
    append(makeEntry(name, arguments));
    Q_EMIT changed();
}

QCoro::Task<QVariant> Navigator::pushForResult(const QString &name, const QVariantMap &arguments)
{
    ScreenEntry entry = makeEntry(name, arguments);
    QPromise<QVariant> &promise = m_waiting[entry.id];
    promise.start();
    QFuture<QVariant> result = promise.future();
    append(std::move(entry));
    Q_EMIT changed();
    co_return co_await result;
}

bool Navigator::pop(const QVariant &result)
{
    if (m_entries.size() < 2)
        return false;
    const quint64 id = m_entries.constLast().id;
    removeFrom(int(m_entries.size()) - 1);
    finish(id, result);
    Q_EMIT changed();
    return true;
}

void Navigator::replace(const QString &name, const QVariantMap &arguments)
{
    if (!m_entries.isEmpty()) {
        const quint64 id = m_entries.constLast().id;
        removeFrom(int(m_entries.size()) - 1);
        finish(id, {});
    }
    append(makeEntry(name, arguments));
    Q_EMIT changed();
}

void Navigator::popUntil(const QString &name)
{
    int keep = int(m_entries.size());
    while (keep > 1 && m_entries.at(keep - 1).name != name)
        --keep;
    if (keep == m_entries.size())
        return;
    const QList<ScreenEntry> removed = m_entries.mid(keep);
    removeFrom(keep);
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

void Navigator::popToRoot()
{
    if (m_entries.size() < 2)
        return;
    const QList<ScreenEntry> removed = m_entries.mid(1);
    removeFrom(1);
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

void Navigator::reset(const QString &name, const QVariantMap &arguments)
{
    const QList<ScreenEntry> removed = m_entries;
    beginResetModel();
    m_entries = {makeEntry(name, arguments)};
    endResetModel();
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

QString Navigator::currentName() const
{
    return m_entries.isEmpty() ? QString() : m_entries.constLast().name;
}

int Navigator::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant Navigator::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScreenEntry &entry = m_entries.at(index.row());
    const auto screen = m_screens.constFind(entry.name);
    switch (role) {
    case ScreenNameRole:
        return entry.name;
    case ScreenSourceRole:
        if (screen == m_screens.cend()) {
            // Shown as an empty page; the warning makes the QML smoke test fail.
            qWarning() << "Navigator: no view registered for screen" << entry.name;
            return QUrl();
        }
        return screen->source;
    case ScreenPropertiesRole: {
        QVariantMap properties = screen == m_screens.cend() ? QVariantMap() : screen->defaults;
        properties.insert(entry.arguments);
        return properties;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> Navigator::roleNames() const
{
    return {
        {ScreenNameRole, "screenName"},
        {ScreenSourceRole, "screenSource"},
        {ScreenPropertiesRole, "screenProperties"},
    };
}

ScreenEntry Navigator::makeEntry(const QString &name, const QVariantMap &arguments)
{
    return ScreenEntry{m_nextId++, name, arguments};
}

void Navigator::append(ScreenEntry entry)
{
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(std::move(entry));
    endInsertRows();
}

void Navigator::removeFrom(int row)
{
    beginRemoveRows({}, row, int(m_entries.size()) - 1);
    m_entries.resize(row);
    endRemoveRows();
}

void Navigator::finish(quint64 id, const QVariant &result)
{
    const auto waiting = m_waiting.find(id);
    if (waiting == m_waiting.end())
        return;
    waiting->second.addResult(result);
    waiting->second.finish();
    m_waiting.erase(waiting);
}
