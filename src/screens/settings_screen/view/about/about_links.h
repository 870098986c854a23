#pragma once

#include <QList>
#include <QString>

/// One link of the about page: its text (translation key and English text)
/// and the documentation pages its text and the rest of its row open.
struct AboutLink
{
    QString key;
    QString english;
    QString textPath;
    QString rowPath;

    bool operator==(const AboutLink &) const = default;
};

/// The about page's links to the maker's documentation site.
class AboutLinks
{
public:
    /// Product policies, service legal agreement, documentation, in this
    /// order, for the running brand.
    static QList<AboutLink> links(const QString &brandKey);

    /// The product-policies page of a brand; brands without one of their
    /// own get the main brand's.
    static QString productPoliciesPath(const QString &brandKey);

    /// The documentation site's base address, a setting of the build.
};
