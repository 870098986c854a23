#!/usr/bin/env python3
"""Checks the fake Jira's Cloud answers against Atlassian's OpenAPI descriptions.

Starts the fake_jira tool as a Cloud site, asks each route the descriptions (platform and software)
cover and validates the answer against that operation's response schema for the status it answered. Routes the fake serves
that the descriptions leave out are listed, not checked.

usage: cloud_answers_conform.py FAKE_JIRA_TOOL OPENAPI_DIR
"""

import base64
import json
import pathlib
import subprocess
import sys
import urllib.error
import urllib.request
import warnings

import jsonschema

ALEX = "5b109f2e9729b51b54dc274d"
CREATE = {"fields": {"project": {"key": "TRL"}, "issuetype": {"name": "Task"}, "summary": "Checked against the descriptions",
                     "description": {"type": "doc", "version": 1, "content": [
                         {"type": "paragraph", "content": [{"type": "text", "text": "Made by the conformance check."}]}]}}}
COMMENT = {"body": {"type": "doc", "version": 1, "content": [
    {"type": "paragraph", "content": [{"type": "text", "text": "A comment."}]}]}}

# (operation path in the descriptions, method, request path, JSON body)
COVERED = [
    ("/rest/api/3/serverInfo", "get", "/rest/api/3/serverInfo", None),
    ("/rest/api/3/myself", "get", "/rest/api/3/myself", None),
    ("/rest/api/3/user", "get", "/rest/api/3/user?accountId=" + ALEX, None),
    ("/rest/api/3/project", "get", "/rest/api/3/project", None),
    ("/rest/api/3/project/{projectIdOrKey}", "get", "/rest/api/3/project/TRL", None),
    ("/rest/api/3/issuetype", "get", "/rest/api/3/issuetype", None),
    ("/rest/api/3/status", "get", "/rest/api/3/status", None),
    ("/rest/api/3/priority", "get", "/rest/api/3/priority", None),
    ("/rest/api/3/field", "get", "/rest/api/3/field", None),
    ("/rest/api/3/issueLinkType", "get", "/rest/api/3/issueLinkType", None),
    # The advanced search reads its reference data through version 2, whose answers are version 3's.
    ("/rest/api/3/jql/autocompletedata", "get", "/rest/api/2/jql/autocompletedata", None),
    ("/rest/api/3/jql/autocompletedata", "get", "/rest/api/3/jql/autocompletedata", None),
    ("/rest/api/3/jql/autocompletedata/suggestions", "get",
     "/rest/api/2/jql/autocompletedata/suggestions?fieldName=status&fieldValue=In", None),
    ("/rest/api/3/jql/autocompletedata/suggestions", "get",
     "/rest/api/3/jql/autocompletedata/suggestions?fieldName=cf%5B10032%5D&fieldValue=", None),
    ("/rest/api/3/user/picker", "get", "/rest/api/2/user/picker?query=al", None),
    ("/rest/api/3/user/picker", "get", "/rest/api/3/user/picker?query=&maxResults=2", None),
    ("/rest/api/3/issue", "post", "/rest/api/3/issue", CREATE),
    ("/rest/api/3/issue", "post", "/rest/api/3/issue", {"fields": {"project": {"key": "TRL"}}}),
    ("/rest/api/3/issue/{issueIdOrKey}", "get",
     "/rest/api/3/issue/TRL-1?expand=names,schema,renderedFields,changelog,transitions,editmeta", None),
    ("/rest/api/3/issue/{issueIdOrKey}", "get", "/rest/api/3/issue/TRL-7", None),
    ("/rest/api/3/issue/{issueIdOrKey}/transitions", "get", "/rest/api/3/issue/TRL-1/transitions", None),
    ("/rest/api/3/issue/{issueIdOrKey}/editmeta", "get", "/rest/api/3/issue/TRL-1/editmeta", None),
    ("/rest/api/3/issue/{issueIdOrKey}/comment", "post", "/rest/api/3/issue/TRL-1/comment", COMMENT),
    ("/rest/api/3/issue/{issueIdOrKey}/comment", "get", "/rest/api/3/issue/TRL-1/comment", None),
    ("/rest/api/3/issue/{issueIdOrKey}/worklog", "post", "/rest/api/3/issue/TRL-1/worklog", {"timeSpent": "2h"}),
    ("/rest/api/3/issue/{issueIdOrKey}/worklog", "get", "/rest/api/3/issue/TRL-1/worklog", None),
    ("/rest/api/3/issue/{issueIdOrKey}/watchers", "get", "/rest/api/3/issue/TRL-1/watchers", None),
    ("/rest/api/3/issue/{issueIdOrKey}/votes", "get", "/rest/api/3/issue/TRL-1/votes", None),
    ("/rest/api/3/search", "get", "/rest/api/3/search?jql=project%3DTRL&maxResults=5&expand=names,schema", None),
    ("/rest/api/3/search", "post", "/rest/api/3/search", {"jql": "project = TRL ORDER BY key", "maxResults": 5,
                                                         "fields": ["*all"], "expand": ["renderedFields"]}),
    ("/rest/api/3/search", "get", "/rest/api/3/search?jql=summary%20~%20%22open", None),
    ("/rest/api/3/issue/{issueIdOrKey}/changelog", "get", "/rest/api/3/issue/TRL-1/changelog?maxResults=10", None),
    ("/rest/api/3/issue/{issueIdOrKey}/remotelink", "post", "/rest/api/3/issue/TRL-1/remotelink",
     {"globalId": "docs=1", "object": {"url": "https://example.com/doc", "title": "Docs"}}),
    ("/rest/api/3/issue/{issueIdOrKey}/remotelink", "post", "/rest/api/3/issue/TRL-1/remotelink",
     {"object": {"url": "https://example.com/doc"}}),
    ("/rest/api/3/project/{projectIdOrKey}/components", "get", "/rest/api/3/project/TRL/components", None),
    ("/rest/api/3/component", "post", "/rest/api/3/component", {"name": "Checked", "project": "TRL"}),
    ("/rest/api/3/component/{id}/relatedIssueCounts", "get", "/rest/api/3/component/10100/relatedIssueCounts", None),
    ("/rest/api/3/project/{projectIdOrKey}/versions", "get", "/rest/api/3/project/TRL/versions", None),
    ("/rest/api/3/version", "post", "/rest/api/3/version", {"name": "9.9", "projectId": 10000}),
    # The app reads filters and dashboards through version 2, whose answers are version 3's.
    ("/rest/api/3/filter", "post", "/rest/api/2/filter", {"name": "Checked", "jql": "project = TRL", "favourite": True}),
    ("/rest/api/3/filter/{id}", "get", "/rest/api/2/filter/10000", None),
    ("/rest/api/3/filter/favourite", "get", "/rest/api/2/filter/favourite", None),
    # A filter that does not exist is a 400, as the descriptions give it.
    ("/rest/api/3/filter/{id}", "get", "/rest/api/2/filter/99999", None),
    ("/rest/api/3/filter/{id}", "put", "/rest/api/2/filter/99999", {"name": "Gone"}),
    ("/rest/api/3/filter/{id}", "delete", "/rest/api/2/filter/99999", None),
    ("/rest/api/3/dashboard", "get", "/rest/api/2/dashboard", None),
]

# The same for the agile routes, against the software descriptions.
SOFTWARE_COVERED = [
    ("/rest/agile/1.0/board", "get", "/rest/agile/1.0/board?projectKeyOrId=TRL", None),
    ("/rest/agile/1.0/board/{boardId}/issue", "get", "/rest/agile/1.0/board/1/issue?maxResults=5", None),
    ("/rest/agile/1.0/board/{boardId}/backlog", "get", "/rest/agile/1.0/board/1/backlog?maxResults=5", None),
    ("/rest/agile/1.0/board/{boardId}/sprint", "get", "/rest/agile/1.0/board/1/sprint", None),
    ("/rest/agile/1.0/board/{boardId}/sprint/{sprintId}/issue", "get", "/rest/agile/1.0/board/1/sprint/37/issue?maxResults=5", None),
    ("/rest/agile/1.0/board/{boardId}/configuration", "get", "/rest/agile/1.0/board/1/configuration", None),
    ("/rest/agile/1.0/board/{boardId}/quickfilter", "get", "/rest/agile/1.0/board/1/quickfilter", None),
    ("/rest/agile/1.0/board/{boardId}/epic", "get", "/rest/agile/1.0/board/1/epic", None),
    ("/rest/agile/1.0/sprint/{sprintId}", "post", "/rest/agile/1.0/sprint/38", {"state": "active"}),
]

# Members the seed's answers carry beyond an operation's description, because the app reads them;
# they are taken out (and named) before the answer is checked.
BEYOND_DESCRIPTION = {
    "/rest/api/3/project/{projectIdOrKey}/components": ["archived"],
    "/rest/api/3/filter/{id}": ["editable"],
    "/rest/api/3/filter/favourite": ["editable"],
    # Jira Cloud's picker names the account's type, as the description's own example shows.
    "/rest/api/3/user/picker": ["users.accountType"],
}

NOT_DESCRIBED = [
    "GET /rest/api/3/issue/{issueIdOrKey}/remotelink: described as one link, where Jira answers a list of them",
    "GET/POST /rest/api/3/search/jql: the token-paged search is newer than the descriptions",
    "GET /secure/attachment/{id}/{name}: file bytes, not a REST answer",
    "POST /rest/auth/1/session: Data Center's cookie login",
    "PUT /rest/api/2/myself and /rest/api/2/myself/password: Data Center's; Cloud answers 405 and 404",
    "GET /browse/{key} and /s/{key}: the issue's web page and its short link, not REST answers",
    "the add-on, Greenhopper, service-desk and gateway stand-ins: not part of the platform or software API",
]


def openapi_to_json_schema(node):
    """OpenAPI 3.0 marks null with `nullable`; JSON Schema spells it as a type."""
    if isinstance(node, list):
        return [openapi_to_json_schema(item) for item in node]
    if not isinstance(node, dict):
        return node
    out = {key: openapi_to_json_schema(value) for key, value in node.items()}
    if out.pop("nullable", False):
        if isinstance(out.get("type"), str):
            out["type"] = [out["type"], "null"]
        else:
            out = {"anyOf": [out, {"type": "null"}]}
    return out


def start_site(tool):
    # Atlassian's description lists no product-discovery project type, so the site serves none here.
    process = subprocess.Popen([tool, "--cloud", "--issues", "30", "--ideas", "0"], stdout=subprocess.PIPE, text=True)
    for line in process.stdout:
        if line.startswith("Fake Jira Cloud at "):
            return process, line.split(" at ", 1)[1].strip()
    process.kill()
    raise RuntimeError("the fake Jira did not say where it listens")


def fetch(base, method, path, body):
    data = json.dumps(body).encode() if body is not None else None
    request = urllib.request.Request(base + path, data=data, method=method.upper())
    request.add_header("Authorization", "Basic " + base64.b64encode(b"demo@example.com:demo-api-token").decode())
    if data is not None:
        request.add_header("Content-Type", "application/json")
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.read()


def load(path):
    spec = openapi_to_json_schema(json.loads(path.read_text()))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return spec, jsonschema.RefResolver.from_schema(spec)


def without(answer, members):
    """The answer (an object or a list of them) without the named members; "users.accountType"
    names a member of what the answer holds under "users"."""
    if isinstance(answer, list):
        return [without(item, members) for item in answer]
    if not isinstance(answer, dict):
        return answer
    own = {member for member in members if "." not in member}
    nested = {}
    for member in members:
        if "." in member:
            head, rest = member.split(".", 1)
            nested.setdefault(head, []).append(rest)
    return {key: without(value, nested[key]) if key in nested else value
            for key, value in answer.items() if key not in own}


def check(base, spec, resolver, covered):
    """Asks each covered route and validates its answer; the number of failures."""
    failures = 0
    for operation, method, path, body in covered:
        status, raw = fetch(base, method, path, body)
        responses = spec["paths"][operation][method]["responses"]
        described = responses.get(str(status))
        name = f"{method.upper()} {path} -> {status}"
        if described is None:
            print(f"FAIL {name}: the descriptions give no answer {status} (they give {sorted(responses)})")
            failures += 1
            continue
        schema = described.get("content", {}).get("application/json", {}).get("schema")
        if schema is None:
            print(f"ok   {name} (no body described)")
            continue
        answer = without(json.loads(raw), BEYOND_DESCRIPTION.get(operation, []))
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            validator = jsonschema.Draft7Validator(schema, resolver=resolver)
            errors = sorted(validator.iter_errors(answer), key=lambda e: list(e.absolute_path))
        if errors:
            failures += 1
            print(f"FAIL {name}")
            for error in errors[:10]:
                where = "/".join(str(part) for part in error.absolute_path)
                print(f"     at {where or '(top)'}: {error.message[:300]}")
        else:
            print(f"ok   {name}")
    return failures


def main():
    tool, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    platform, software = folder / "platform.v3.json", folder / "software.v3.json"
    if not platform.exists() or not software.exists():
        print(f"FAIL: the descriptions are missing from {folder} (CI keeps them beside the clone, in ../shared)")
        return 1
    checks = [(load(platform), COVERED), (load(software), SOFTWARE_COVERED)]

    process, base = start_site(tool)
    failures = 0
    try:
        for (spec, resolver), covered in checks:
            failures += check(base, spec, resolver, covered)
    finally:
        process.terminate()
        process.wait(timeout=10)
    for route in NOT_DESCRIBED:
        print(f"not described: {route}")
    for operation, members in BEYOND_DESCRIPTION.items():
        print(f"beyond the description of {operation}: {', '.join(members)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
