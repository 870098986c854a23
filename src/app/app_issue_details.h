#pragma once

class GetIt;

/// The services each issue details screen makes its details component over.
void registerIssueDetailsServices(GetIt &services);
