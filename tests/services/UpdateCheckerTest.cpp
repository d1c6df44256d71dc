/*
 * Tests the update checker against a local HTTP server that replies, stalls or refuses. Each check
 * runs on the message loop until its callback delivers an answer. The tests cover the request line
 * sent, and how status and body map to up to date, update or failure. They also cover which
 * request addresses are asked at all, the timeout, refusal of a second start while one runs, and
 * destruction that returns without waiting. The static helpers interpret, requestAddress and
 * acceptsRequestAddress are also called directly.
 */
#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "services/UpdateChecker.h"
#include "support/MessagePump.h"

#include <chrono>
#include <optional>

namespace
{
// The only host a download address may name; the look-alike cases below depend on an exact match
// with it.
constexpr const char* makerHost = "quenmoor.com";

struct Answer
{
    // ok false means the check failed; updateAvailable and address only carry meaning when ok
    // holds.
    bool ok, updateAvailable;
    juce::String address;
};

// The options take, in order, the base address, the allowed download host and the timeout in
// milliseconds.
UpdateChecker::Options localOptions (const juce::String& base, int timeoutMs = 2000)
{
    return { base, makerHost, timeoutMs };
}

// Runs one check to its end on the message loop.
std::optional<Answer> check (const UpdateChecker::Options& options)
{
    UpdateChecker checker (options);
    std::optional<Answer> answer;
    // The callback writes into answer by reference, so it has to arrive before this function
    // returns; the pump below waits for it.
    EXPECT_TRUE (checker.start ([&] (bool ok, bool available, const juce::String& address) { answer = Answer { ok, available, address }; }));
    // If the deadline passes, answer stays empty and each caller's check of has_value fails the
    // test.
    pumpMessagesUntil ([&] { return answer.has_value(); }, patientDeadlineMs);
    // Once the callback has run, the checker must no longer report itself running.
    EXPECT_FALSE (checker.isRunning());
    return answer;
}

// failure expects ok false; update expects ok with an address; upToDate expects ok without one.
enum class Expect { upToDate, update, failure };
} // namespace

TEST (UpdateChecker, asksForThisVersionAndPlatform)
{
    auto server = LocalHttpServer::replying (200, "no-update");
    ASSERT_TRUE (check (localOptions (server.baseAddress())).has_value());
    // The path is the base followed by the version and the platform, sent as a GET.
    EXPECT_EQ (server.firstRequestLine(), "GET /update/vorlash/1.1.1/linux HTTP/1.1");
    // A base that ends in a slash gets no second slash before the version.
    EXPECT_EQ (UpdateChecker::requestAddress ("https://quenmoor.com/update/vorlash/"), "https://quenmoor.com/update/vorlash/1.1.1/linux");
}

TEST (UpdateChecker, onlyAnExactNoUpdateOrASafeAddressOnTheMakersHostCounts)
{
    const juce::String download = "https://quenmoor.com/download/vorlash-1.2.zip";
    struct Case
    {
        const char* what;
        int status;
        juce::String body;
        juce::String headers;
        Expect expect;
    };
    // A trailing line break is accepted but other letter case is not. The size cap applies before
    // any trimming, so a good address padded with 5 KB of spaces fails. Redirects and non-200
    // statuses fail, whatever their body says.
    const Case cases[] = {
        { "no-update", 200, "no-update", {}, Expect::upToDate },
        { "no-update and a line break", 200, "no-update\n", {}, Expect::upToDate },
        { "other letter case", 200, "No-Update", {}, Expect::failure },
        { "empty body", 200, "", {}, Expect::failure },
        { "download address", 200, download + "\r\n", {}, Expect::update },
        { "5 KB body", 200, juce::String::repeatedString ("a", 5 * 1024), {}, Expect::failure },
        { "address past the cap", 200, download + juce::String::repeatedString (" ", 5 * 1024), {}, Expect::failure },
        { "javascript", 200, "javascript:alert(1)", {}, Expect::failure },
        { "command", 200, "$(id)", {}, Expect::failure },
        { "plain http address", 200, "http://quenmoor.com/download/x.zip", {}, Expect::failure },
        { "another host", 200, "https://evil.example/download/x.zip", {}, Expect::failure },
        { "a look-alike host", 200, "https://quenmoor.com.evil.example/x.zip", {}, Expect::failure },
        { "captive portal page", 200, "<html><body>Please log in</body></html>", {}, Expect::failure },
        { "404", 404, "no-update", {}, Expect::failure },
        { "500", 500, download, {}, Expect::failure },
        { "redirect", 302, "", "Location: " + download + "\r\n", Expect::failure },
    };

    for (const auto& c : cases)
    {
        auto server = LocalHttpServer::replying (c.status, c.body, c.headers);
        const auto answer = check (localOptions (server.baseAddress()));
        ASSERT_TRUE (answer.has_value()) << c.what;
        // For example, 404 with body "no-update" gives ok false, no update and an empty address.
        EXPECT_EQ (answer->ok, c.expect != Expect::failure) << c.what;
        EXPECT_EQ (answer->updateAvailable, c.expect == Expect::update) << c.what;
        EXPECT_EQ (answer->address, c.expect == Expect::update ? download : juce::String()) << c.what;
    }
}

TEST (UpdateChecker, repliesThatAreNotUtf8TextFail)
{
    // sizeof counts the terminating NUL, so minus one keeps the embedded NUL and the trailing x;
    // the second block ends in a lead byte with no continuation.
    const char withNul[] = "no-update\0x";
    const char malformed[] = "no-update\xc3";
    for (const auto& bytes : { juce::MemoryBlock (withNul, sizeof (withNul) - 1), juce::MemoryBlock (malformed, sizeof (malformed) - 1) })
        EXPECT_FALSE (UpdateChecker::interpret (200, bytes, makerHost).ok);
    // The same text without the bad bytes passes, so the failures above come from the bytes alone.
    EXPECT_TRUE (UpdateChecker::interpret (200, juce::MemoryBlock ("no-update", 9), makerHost).ok);
}

TEST (UpdateChecker, aRefusedConnectionFails)
{
    // A refused connection still delivers the callback, as a failure.
    const auto answer = check (localOptions (LocalHttpServer::refusedBaseAddress()));
    ASSERT_TRUE (answer.has_value());
    EXPECT_FALSE (answer->ok);
}

TEST (UpdateChecker, asksOnlyOverHttpsOrPlainHttpToThisMachine)
{
    const std::pair<const char*, bool> cases[] = {
        { "https://quenmoor.com/update/vorlash/1.1.1/linux", true },
        { "http://127.0.0.1:8080/update/vorlash/1.1.1/linux", true },
        { "http://127.0.0.1/update", true },
        { "http://quenmoor.com/update/vorlash/1.1.1/linux", false },
        { "http://localhost:8080/update", false },
        { "http://127.0.0.1.evil.example/update", false },
        { "http://127.0.0.1@evil.example/update", false },
        { "ftp://quenmoor.com/update", false },
        { "https://quenmoor.com/update/$(id)", false },
        { "", false },
    };
    for (const auto& [address, accepted] : cases)
        EXPECT_EQ (UpdateChecker::acceptsRequestAddress (address), accepted) << address;

    // Refused before any connection: "localhost" reaches the same server by name.
    auto server = LocalHttpServer::replying (200, "no-update");
    const auto byName = server.baseAddress().replace ("127.0.0.1", "localhost");
    const auto answer = check (localOptions (byName));
    ASSERT_TRUE (answer.has_value());
    EXPECT_FALSE (answer->ok);
    // Zero connections shows the refusal comes from the address check, not from a network error.
    EXPECT_EQ (server.connections(), 0);
}

TEST (UpdateChecker, aServerThatNeverAnswersTimesOut)
{
    auto server = LocalHttpServer::stalling();
    // A 1000 ms timeout against a server that never answers; the connection itself is still made
    // once.
    const auto answer = check (localOptions (server.baseAddress(), 1000));
    ASSERT_TRUE (answer.has_value());
    EXPECT_FALSE (answer->ok);
    EXPECT_EQ (server.connections(), 1);
}

TEST (UpdateChecker, aSecondCheckIsRefusedWhileOneRunsAndDestructionDoesNotWaitForTheServer)
{
    auto server = LocalHttpServer::stalling();
    bool called = false;
    // A 30 s timeout keeps the check running through the destruction below.
    auto checker = std::make_unique<UpdateChecker> (localOptions (server.baseAddress(), 30000));
    ASSERT_TRUE (checker->start ([&] (bool, bool, const juce::String&) { called = true; }));
    // Waiting for the connection puts the checker in the middle of its request.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.connections() == 1; }, patientDeadlineMs));

    EXPECT_TRUE (checker->isRunning());
    // The second start is refused and returns false; its callback must never run.
    EXPECT_FALSE (checker->start ([&] (bool, bool, const juce::String&) { called = true; }));

    // The stall lasts 30 s; a destructor that waited for it would take that long.
    const auto before = std::chrono::steady_clock::now();
    checker.reset();
    const auto destroyMs = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - before).count();
    EXPECT_LT (destroyMs, 5000);

    // The condition never holds, so this delivers any posted messages for 200 ms; a callback from
    // the destroyed checker would set called.
    pumpMessagesUntil ([] { return false; }, 200);
    EXPECT_FALSE (called);
}
