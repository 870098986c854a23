#pragma once

class ApiService;
class Clock;
class SharedPreferenceWrapper;
class Toasts;

/// What a product-discovery screen reaches.
struct JpdServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    Toasts &toasts;
    Clock &clock;
};
