#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <thread>

// Asks the maker's update server whether a newer version exists. The request runs on its own
// thread; the answer comes back as a call on the message thread, and is dropped when the
// checker is gone by then. The message thread never waits for the network: a second check is
// refused while one runs, and destruction cancels the request and returns within a second.
//
// Only two replies count: exactly "no-update" (surrounding white space aside) and a download
// address that is safe to hand to the desktop and lies on the maker's host. Anything else, a
// status other than 200, a redirect or a reply longer than maxReplyBytes is a failure.
class UpdateChecker
{
public:
    static constexpr const char* defaultBaseAddress = "https://quenmoor.com/update/vorlash";
    static constexpr const char* defaultMakerHost = "quenmoor.com";
    static constexpr int defaultConnectTimeoutMs = 10000;
    static constexpr int maxReplyBytes = 4096;
    static constexpr const char* noUpdateReply = "no-update";

    struct Options
    {
        juce::String baseAddress = defaultBaseAddress;
        juce::String makerHost = defaultMakerHost;
        int connectTimeoutMs = defaultConnectTimeoutMs;
    };

    // ok is false when the check failed; downloadAddress is empty unless updateAvailable.
    using Callback = std::function<void (bool ok, bool updateAvailable, const juce::String& downloadAddress)>;

    struct Reply
    {
        bool ok = false;
        bool updateAvailable = false;
        juce::String downloadAddress;
        juce::String problem; // why the check failed, for a log
    };

    UpdateChecker();
    explicit UpdateChecker (Options);
    ~UpdateChecker();

    // Starts a check; false (and no call of the callback) while another check runs.
    bool start (Callback);
    bool isRunning() const noexcept;
    // Where and how the next check asks.
    void setOptions (Options);

    // Only https is asked, or plain http to this machine itself (a local test server).
    static bool acceptsRequestAddress (const juce::String& address);
    // The address asked: the base address, the version and the platform word.
    static juce::String requestAddress (const juce::String& baseAddress);
    // What a finished request means.
    static Reply interpret (int statusCode, const juce::MemoryBlock& body, const juce::String& makerHost);

private:
    struct Request;
    static void run (std::shared_ptr<Request>, juce::URL, Options);
    static Reply fetch (Request&, const juce::URL&, const Options&);

    Options options;
    std::shared_ptr<Request> current;
    std::thread worker;

    JUCE_DECLARE_NON_COPYABLE (UpdateChecker)
};
