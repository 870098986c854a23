#pragma once

#include <QString>

#include <functional>

class ApiService;
class Navigator;

/// What the request-type sheet reaches: the site's calls (and its deployment and address
/// through them), the navigator it closes through and the texts.
struct CustomerRequestServices
{
    ApiService &api;
    Navigator &navigator;
    std::function<QString(const QString &key, const QString &english)> translate;
};
