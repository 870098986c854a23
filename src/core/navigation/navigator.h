#pragma once

#include "core/navigation/screen_entry.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>

class QJSEngine;
class QQmlEngine;
class Toasts;

/// How Navigator::openScreen shows a screen.
struct ScreenOptions
{
    bool barrierDismissible = false;
    qreal contentPadding = 8;
    bool fullScreenDialog = false;
    bool useAlertDialog = true;
};

/// How Navigator::showDialogOrBottomSheet shows a screen.
struct SheetOptions
{
    QString title;
    qreal dialogMinHeight = 300;
    bool enableDrag = true;
    bool isScrollable = false;
    /// Unset: 20 on every side, the keyboard's height added below.
    std::optional<qreal> padding;
    bool showDialogOnTablet = false;
    bool showDragHandle = true;
    bool showTitleBar = true;
    bool useSafeArea = false;
    /// Fractions of the window's height a sheet settles at when its handle is dragged, the
    /// first where it opens; pulled below half the lowest it closes. Empty: the sheet fits
    /// its content.
    QList<qreal> snaps;
    /// The widest a sheet gets on a wide window, centred; unset: the window's width.
    std::optional<qreal> maxWidth;
};

/// The screen stack as data: the QML root shows the top entry, loading the
/// view registered for its name with the entry's arguments as properties.
/// The root entry is never popped; replace, popUntil and reset change the
/// stack in one step. Each change emits `changed`.
class Navigator : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    /// The row of the page the entries above it are shown over.
    Q_PROPERTY(int topPageIndex READ topPageIndex NOTIFY changed)
    /// The window's shortest side exceeds 600 logical pixels: screens and
    /// pickers may open as dialogs over the current screen.
    Q_PROPERTY(bool isDesktopOrTablet READ isDesktopOrTablet NOTIFY windowSizeChanged)
public:
    enum Role {
        ScreenNameRole = Qt::UserRole + 1,
        ScreenSourceRole,
        ScreenPropertiesRole,
        ScreenPresentationRole,
        ScreenFrameRole,
    };

    enum class Presentation {
        Page = int(ScreenPresentation::Page),
        FullScreenPage = int(ScreenPresentation::FullScreenPage),
        Dialog = int(ScreenPresentation::Dialog),
        Sheet = int(ScreenPresentation::Sheet),
        LoadingIndicator = int(ScreenPresentation::LoadingIndicator),
        Overlay = int(ScreenPresentation::Overlay),
    };
    Q_ENUM(Presentation)

    static constexpr qreal kLargeWindowSide = 600;
    static constexpr qreal kDialogWidth = 640;


    // No default argument: Qt 6.4 registers a default-constructible
    // singleton by construction per engine and would never call create().
    explicit Navigator(QObject *parent);
    ~Navigator() override;

    /// The app's navigator from the engine's service scope; QML does not own it.
    static Navigator *create(QQmlEngine *, QJSEngine *engine);

    /// Whether a window or screen of this size counts as tablet or desktop.
    static bool isTablet(const QSizeF &size);
    /// The root view tells the size of the window each time it changes.
    Q_INVOKABLE void setWindowSize(const QSizeF &size);
    bool isDesktopOrTablet() const { return isTablet(m_windowSize); }
    /// The window's logical size as the root view last told it.
    QSizeF windowSize() const { return m_windowSize; }

    /// Whether a screen can be shown on this installation (its view needs
    /// something that may be missing); asked each time it is to be shown.
    using ScreenCondition = std::function<bool()>;

    /// Names the view of a screen; `defaults` are properties every entry of
    /// this name gets, under its own arguments. A screen whose `condition`
    /// fails is refused as one without a view is.
    void registerScreen(const QString &name, const QUrl &source, const QVariantMap &defaults = {},
                        ScreenCondition condition = {});
    bool hasScreen(const QString &name) const;
    /// The registered view of a screen and its properties for `arguments`,
    /// for a screen shown inside another one; an empty source when none, or
    /// when the screen cannot be shown here.
    QUrl screenSource(const QString &name) const;
    QVariantMap screenProperties(const QString &name, const QVariantMap &arguments) const;
    /// From now on a screen without a registered view is never shown: the
    /// change of the stack is left undone, logged as a fault and told with
    /// an error toast of the text `message` gives then (a screen awaited for
    /// its result completes with an invalid value). A screen whose condition
    /// fails is refused so always, told with this toast once it is set.
    void refuseUnknownScreens(Toasts &toasts, std::function<QString()> message);

    Q_INVOKABLE void push(const QString &name, const QVariantMap &arguments = {});
    /// Pushes the screen and completes with what it is popped with; a screen
    /// removed by replace, popUntil or reset completes with an invalid value.
    QCoro::Task<QVariant> pushForResult(const QString &name, const QVariantMap &arguments = {});
    /// Opens the screen as a dialog 640 wide on a large window, else as a
    /// pushed page; completes with what it is closed with.
    QCoro::Task<QVariant> openScreen(const QString &name, const QVariantMap &arguments = {},
                                     ScreenOptions options = {});
    /// Shows the screen under a title bar as a bottom sheet, or as a dialog on
    /// a large window when the options ask for it; completes with what it is
    /// closed with.
    QCoro::Task<QVariant> showDialogOrBottomSheet(const QString &name, const QVariantMap &arguments,
                                                  SheetOptions options);
    /// Shows the screen over the whole window in a frame it draws itself (a
    /// sheet that slides and snaps on its own, say): a tap beside it is the
    /// screen's own; completes with what it is closed with.
    QCoro::Task<QVariant> showOverlay(const QString &name, const QVariantMap &arguments = {});
    /// A modal spinner over the current screen; the caller closes it with pop().
    void showTransparentLoadingIndicator();
    /// Closes the top entry shown over the stack when its frame lets a tap
    /// outside close it.
    Q_INVOKABLE void tapOutside();

    /// Removes the top screen unless it is the root; false when nothing was popped.
    Q_INVOKABLE bool pop(const QVariant &result = {});
    /// Puts a new screen in place of the top one (or as the root of an empty stack).
    Q_INVOKABLE void replace(const QString &name, const QVariantMap &arguments = {});
    /// Pops until the top screen has this name; keeps the root when none has.
    Q_INVOKABLE void popUntil(const QString &name);
    Q_INVOKABLE void popToRoot();
    /// Makes this screen the only one on the stack.
    Q_INVOKABLE void reset(const QString &name, const QVariantMap &arguments = {});
    /// Puts a new screen in place of the bottom one and keeps the screens above it.
    void replaceRoot(const QString &name, const QVariantMap &arguments = {});

    int depth() const { return int(m_entries.size()); }
    QString currentName() const;
    int topPageIndex() const;
    /// Whether the page on top (under any dialog or sheet) is a screen of this name.
    bool isShown(const QString &name) const;
    const QList<ScreenEntry> &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();
    void windowSizeChanged();

private:
    struct Screen
    {
        QUrl source;
        QVariantMap defaults;
        ScreenCondition condition;
    };

    ScreenEntry makeEntry(const QString &name, const QVariantMap &arguments);
    /// False, and the refusal told, for a screen whose condition fails, and
    /// for a name without a view once unknown screens are refused.
    bool admits(const QString &name) const;
    QCoro::Task<QVariant> pushEntry(ScreenEntry entry);
    void append(ScreenEntry entry);
    void removeFrom(int row);
    void finish(quint64 id, const QVariant &result);

    QHash<QString, Screen> m_screens;
    QList<ScreenEntry> m_entries;
    std::map<quint64, QPromise<QVariant>> m_waiting;
    quint64 m_nextId = 1;
    QSizeF m_windowSize;
    Toasts *m_refusalToasts = nullptr;
    std::function<QString()> m_refusalMessage;
};
