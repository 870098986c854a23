#pragma once

#include <QString>

/// The GraphQL documents of product discovery, each with the fragments it uses after the
/// operation.
class JpdDocuments
{
public:
    static QString projectConfiguration();
    static QString plays();
    static QString projectInsights();
    static QString ideaInsights();
    static QString createView();
    /// The update answer's timeline configuration asks for no summary card field.
    static QString updateView();
    static QString deleteView();
    static QString createViewSet();
    static QString updateViewSet();
    static QString deleteViewSet();
    static QString archiveInsights();
    static QString unarchiveInsights();
    /// The internal endpoint's change-history query.
    static QString issueHistory();
};
