#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "screens/issue_link_screen/issue_link_state.h"

#include <QQmlParserStatus>

#include <memory>

class IssueLinkBloc;
class IssuePickerBloc;
class MarkdownFieldModel;
struct IssueLinkServices;

/// The link-issue screen over its own IssueLinkBloc and IssuePickerBloc, made
/// for each opening: loads both, opens the link-types sheet and the issue
/// picker once the types are loaded, keeps the picker's selection in step
/// with the chips, sends Link with the comment field, and shows the alerts.
class IssueLinkScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString projectTypeKey MEMBER m_projectTypeKey NOTIFY inputsChanged)
    Q_PROPERTY(MarkdownRow *comment READ comment NOTIFY commentChanged)
public:
    static inline const QString screenName = QStringLiteral("issueLinkScreen");
    static inline const QString typesSheetName = QStringLiteral("issueLinkTypesSheet");

    explicit IssueLinkScreenAdapter(QObject *parent = nullptr);
    IssueLinkScreenAdapter(IssueLinkServices &services, QString issueKey, QString projectTypeKey,
                           QObject *parent = nullptr);
    ~IssueLinkScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    MarkdownRow *comment() const { return m_commentRow; }
    IssueLinkBloc &linkBloc() const { return *m_link; }
    IssuePickerBloc &pickerBloc() const { return *m_picker; }

    /// The first card: the link-types sheet, once the types are loaded.
    Q_INVOKABLE void openTypes();
    /// A row of the link-types sheet: selects it and closes the sheet.
    Q_INVOKABLE void chooseType(int row);
    /// The second card: the issue picker, once the types are loaded.
    Q_INVOKABLE void openPicker();
    /// A chip's close icon, unless linking is under way.
    Q_INVOKABLE void removeTicket(int row);
    /// The Link action, unless linking is under way.
    Q_INVOKABLE void link();
    /// Pull to refresh: both loads again and an empty comment.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void commentChanged();

private:
    void start(IssueLinkServices &services);
    StateView viewOf(const IssueLinkState &state) const;
    void react(const IssueLinkState &state);
    const IssueLinkLoaded *loaded() const;

    IssueLinkServices *m_services = nullptr;
    BlocPtr<IssueLinkBloc> m_link;
    BlocPtr<IssuePickerBloc> m_picker;
    std::shared_ptr<MarkdownFieldModel> m_commentModel;
    MarkdownRow *m_commentRow = nullptr;
    QString m_issueKey;
    QString m_projectTypeKey;
};
