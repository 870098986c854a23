#pragma once

#include <QString>
#include <QStringList>

/// The typefaces the app ships: Montserrat (regular, medium, bold), which the
/// build compiles into the resources when `./dev setup` has installed it, and
/// the family aliases the themes name ("MontserratMedium", "SFArabicRegular").
class AppFonts
{
public:
    /// Loads the font files from the folder (the resources' font folder when
    /// empty), makes Montserrat the application font and installs the
    /// aliases. A missing file is a warning, not a failure; answers the
    /// files that could not be loaded.
    static QStringList registerAll(const QString &folder = QString());

    /// The installed family that serves a family name at a weight: the
    /// Montserrat files name their medium weight as a family of its own.
    static QString familyFor(const QString &family, int weight);

    /// The resources' font folder.
    static QString defaultFolder();
};
