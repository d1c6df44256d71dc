#!/usr/bin/env python3
"""Lists every test a pass of the suite skipped, with its reason, from ctest's JUnit results
(ctest --output-junit FILE), and fails when a skip is not allowed for that pass.
The allow-list holds lines "PASSES NAME_REGEX" (passes comma-separated, the regex matching the
whole ctest name); a comment above each says why the skip is sound.
Usage: report-skips.py PASS RESULTS.xml ALLOW_LIST"""
import re
import sys
import xml.etree.ElementTree as ElementTree

# Where the two kinds of test say why they skipped: GoogleTest prints "FILE:LINE: Skipped"
# and the message under it, the application tests print "skipped: REASON".
GTEST_SKIP_LINE = re.compile(r":\d+: Skipped$")
STEP_SKIP = re.compile(r"skipped: (.*)")
# ctest's states of a test that did not run to its end: skipped, or disabled.
NOT_RUN = ("notrun", "disabled")
# ctest counts a test whose output holds "[  SKIPPED ]" as skipped whatever its status, so a
# finding reported as the program ends (a leak, a late JUCE assertion) would pass as a skip.
FAILURE_SIGNS = ("ERROR: LeakSanitizer", "ERROR: AddressSanitizer", "runtime error:", "WARNING: ThreadSanitizer",
                 "JUCE Assertion failure", "Leaked objects detected")


def allowed_patterns(path, pass_name):
    patterns = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            passes, regex = line.split(None, 1)
            if pass_name in passes.split(","):
                patterns.append(re.compile(regex))
    return patterns


def reason(output, fallback):
    lines = output.splitlines()
    reasons = []
    for i, line in enumerate(lines):
        if GTEST_SKIP_LINE.search(line):
            message = [text for text in lines[i + 1:] if not text.startswith("[")][:1]
            reasons.append(message[0] if message else "no reason given")
        elif match := STEP_SKIP.search(line):
            reasons.append(match.group(1))
    return "; ".join(reasons) or fallback


def main():
    pass_name, results, allow_list = sys.argv[1:4]
    try:
        cases = ElementTree.parse(results).getroot().iter("testcase")
    except (OSError, ElementTree.ParseError) as error:
        print(f"skips of the {pass_name} pass: no test results ({error})")
        return 1
    patterns = allowed_patterns(allow_list, pass_name)
    skipped = [case for case in cases if case.get("status") in NOT_RUN]
    print(f"skips of the {pass_name} pass: {len(skipped) or 'none'}")
    refused = 0
    for case in skipped:
        name, output = case.get("name"), case.findtext("system-out") or ""
        marker = case.find("skipped")
        why = reason(output, marker.get("message") if marker is not None else case.get("status"))
        failed = [sign for sign in FAILURE_SIGNS if sign in output]
        verdict = "FAILED after it skipped" if failed else "allowed" if any(p.fullmatch(name) for p in patterns) \
            else "NOT ALLOWED"
        refused += 0 if verdict == "allowed" else 1
        print(f"  {verdict}: {name}: {why}" + (f" (output holds {', '.join(failed)})" if failed else ""))
    if refused:
        print(f"{refused} skip(s) of the {pass_name} pass failed or are not on {allow_list}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
