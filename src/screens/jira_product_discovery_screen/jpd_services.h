#pragma once

class ApiService;
class SharedPreferenceWrapper;

/// What a product-discovery screen reaches.
struct JpdServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
};
