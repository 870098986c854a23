#pragma once

#include "qml/shot_checks.h"
#include "support/await.h"

#include <QPoint>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// One size and mode a gallery shoots its screens in.
struct GalleryMode
{
    const char *name;
    bool dark;
    QSize size;
    /// The gallery switches the app to Arabic (right to left) before its shots.
    bool arabic = false;
};

/// Phone, tablet and desktop, each light and dark.
inline std::vector<GalleryMode> galleryModeList()
{
    return {GalleryMode{"phone_light", false, {375, 812}},     GalleryMode{"phone_dark", true, {375, 812}},
            GalleryMode{"tablet_light", false, {820, 1180}},   GalleryMode{"tablet_dark", true, {820, 1180}},
            GalleryMode{"desktop_light", false, {1280, 800}}, GalleryMode{"desktop_dark", true, {1280, 800}}};
}

inline auto galleryModes()
{
    return testing::ValuesIn(galleryModeList());
}

/// The same, and mirrored for Arabic on a phone (light) and a tablet (dark).
inline auto galleryModesWithArabic()
{
    std::vector<GalleryMode> modes = galleryModeList();
    modes.push_back(GalleryMode{"phone_arabic", false, {375, 812}, true});
    modes.push_back(GalleryMode{"tablet_arabic_dark", true, {820, 1180}, true});
    return testing::ValuesIn(modes);
}

inline std::string galleryModeName(const testing::TestParamInfo<GalleryMode> &info)
{
    return info.param.name;
}

/// A flow fixture (the real app on the fake Jira) whose window takes the mode's size and
/// theme before the app starts, collecting the engine's warnings for the shot checks.
/// Shots are named "<prefix>_<case>_<mode>.png" (saved under TRELLIQ_SCREENSHOTS).
template <class Flow>
class AppGallery : public Flow, public testing::WithParamInterface<GalleryMode>
{
protected:
    explicit AppGallery(QString prefix)
        : m_prefix(std::move(prefix))
    {
        this->windowSize = GetParam().size;
    }

    void prepare() override
    {
        Flow::prepare();
        this->scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return this->scope->theme().dark() == GetParam().dark; }));
    }

    /// The window's bottom right corner: the page's background under the screen.
    std::optional<QPoint> bottomRight() const
    {
        const QQuickWindow &window = *this->view->window();
        return QPoint(window.width() - 4, window.height() - 4);
    }

    /// Shoots the window through the shared checks; `pagePoint` is a point of the page's own
    /// background (none for a shot that a sheet or dialog covers).
    void shootAt(const char *name, std::optional<QPoint> pagePoint, unsigned checks = AllShotChecks)
    {
        SCOPED_TRACE(name);
        const QString file = QStringLiteral("%1_%2_%3.png").arg(m_prefix, QLatin1String(name), QLatin1String(GetParam().name));
        checkShot(*this->view->window(), file, GetParam().dark, warnings, pagePoint, checks);
    }

    void shoot(const char *name, bool overPage = true) { shootAt(name, overPage ? bottomRight() : std::nullopt); }

    /// The engine's warnings, which every shot checks.
    QStringList &warnings = this->qmlWarnings;

private:
    QString m_prefix;
};

} // namespace testing_support
