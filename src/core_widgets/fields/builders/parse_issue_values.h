#pragma once

#include "model/issues_details_response.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>

class ElementConnectApiCalls;
class FieldDates;
class FieldSession;
class IssueDetailsApiCalls;
class TempoApiCalls;

/// Turns an issue's details answer into the prefill of its edit or
/// transition form: for each field id what the field shows ("value") and
/// what it sends while unchanged ("wantedValue").
class ParseIssueValues
{
public:
    ParseIssueValues(QString issueKey, model::IssuesDetailsResponse details, IssueDetailsApiCalls &issues,
                     ElementConnectApiCalls &addOns, TempoApiCalls &tempo, const FieldSession &session,
                     const FieldDates &dates);

    /// Completes once every conversion, the looked-up ones included, has finished.
    QCoro::Task<boost::json::object> parseValues();

private:
    QCoro::Task<> epicType(QString key, QString epicKey);
    QCoro::Task<> cloudInsightType(QString key, boost::json::value value);
    /// The Tempo account of the value's "id", looked up among the add-on's accounts.
    QCoro::Task<> accountType(QString key, boost::json::value value);
    void insightType(const QString &key, const boost::json::value &value, const boost::json::array *contents);
    void convert(const QString &key, const QString &kind, const boost::json::value &value,
                 std::vector<QCoro::Task<>> &pending);
    boost::json::value dateTimeType(const boost::json::value &value) const;
    std::optional<boost::json::value> sprintType(const boost::json::value &value) const;

    QString m_issueKey;
    model::IssuesDetailsResponse m_details;
    IssueDetailsApiCalls &m_issues;
    ElementConnectApiCalls &m_addOns;
    TempoApiCalls &m_tempo;
    const FieldSession &m_session;
    const FieldDates &m_dates;
    boost::json::object m_values;
};
