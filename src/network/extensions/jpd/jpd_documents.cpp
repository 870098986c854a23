#include "network/extensions/jpd/jpd_documents.h"

#include "network/extensions/jpd/jpd_document_texts.h"

namespace texts = jpd_document_texts;

namespace {

const QString summaryCardSlot = QStringLiteral("@SUMMARY_CARD_FIELD@");

QString viewFragments(bool withSummaryCard)
{
    QString fragments = QString::fromUtf8(texts::view_fragments());
    return fragments.replace(summaryCardSlot, withSummaryCard ? QStringLiteral("    summaryCardField {\n"
                                                                               "      key: jiraFieldKey\n"
                                                                               "      __typename\n"
                                                                               "    }\n")
                                                              : QString());
}

QString withViews(const char *operation, bool withSummaryCard = true)
{
    return QString::fromUtf8(operation) + QLatin1Char('\n') + viewFragments(withSummaryCard);
}

QString alone(const char *operation)
{
    return QString::fromUtf8(operation);
}

} // namespace

QString JpdDocuments::projectConfiguration() { return withViews(texts::project_configuration()); }
QString JpdDocuments::plays() { return alone(texts::plays()); }
QString JpdDocuments::projectInsights() { return alone(texts::project_insights()); }
QString JpdDocuments::ideaInsights() { return alone(texts::idea_insights()); }
QString JpdDocuments::createView() { return withViews(texts::create_view()); }
QString JpdDocuments::updateView() { return withViews(texts::update_view(), false); }
QString JpdDocuments::deleteView() { return alone(texts::delete_view()); }
QString JpdDocuments::createViewSet() { return alone(texts::create_view_set()); }
QString JpdDocuments::updateViewSet() { return withViews(texts::update_view_set()); }
QString JpdDocuments::deleteViewSet() { return alone(texts::delete_view_set()); }
QString JpdDocuments::archiveInsights() { return alone(texts::archive_insights()); }
QString JpdDocuments::unarchiveInsights() { return alone(texts::unarchive_insights()); }

QString JpdDocuments::issueHistory()
{
    QString value = QString::fromUtf8(texts::change_value());
    value.chop(1); // the file's last line break; the slot's line keeps its own
    return QString::fromUtf8(texts::issue_history()).replace(QStringLiteral("@CHANGE_VALUE@"), value);
}
