#pragma once

#include <QString>

#include <optional>

/// Whether a link typed into the link dialog is a web address worth writing:
/// an http, https or ftp address whose host is a domain name (its last label
/// lower-case letters), an IP address or "localhost", with an optional port
/// from 1 to 65535 and no blanks.
bool isValidLinkUrl(const QString &url);

/// The link the dialog writes for its two fields, "https://" put in front of a
/// link without a scheme; none while a field is empty or the link is not valid.
std::optional<QString> linkToApply(const QString &text, const QString &link);
