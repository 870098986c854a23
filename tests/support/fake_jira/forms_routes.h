#pragma once

namespace fake_jira {

class FakeJira;

/// Jira forms of Cloud issues, as the forms service on the API gateway ("/gateway") serves
/// them: every issue holds the two forms of this file, "f-9" ("Onboarding": a text, a choice,
/// a rich text with a nested list, a date, a date and time, files on two questions) and "f-10",
/// whose name holds path characters. Answers saved by PUT are kept per issue and form and read
/// back; PDF and XLSX exports answer only the matching "Accept" (406 otherwise).
class FormsRoutes
{
public:
    static void install(FakeJira &jira);

    /// The exports' bodies.
    static const char *pdfBody();
    static const char *xlsxBody();
};

} // namespace fake_jira
